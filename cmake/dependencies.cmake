# The libraries that scripts/packages.txt installs.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(CryptoPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(FlatBuffers REQUIRED IMPORTED_TARGET flatbuffers)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Uv REQUIRED IMPORTED_TARGET libuv)

find_library(RSYNC_LIBRARY rsync REQUIRED)
find_library(SODIUM_LIBRARY sodium REQUIRED)
find_program(FLATC flatc REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS Concurrent DBus LinguistTools Network Quick QuickControls2 Svg Test Widgets)
find_package(Qt6Keychain REQUIRED)
pkg_check_modules(QrCodeGen REQUIRED IMPORTED_TARGET qrcodegencpp)
