#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::service {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

template <class T>
concept Number = std::integral<T> || std::is_enum_v<T>;

/// A running query: `for (auto row = database.query(...); row.next();)`. Columns count from 0.
class Rows {
public:
    Rows(Rows&& other) noexcept;
    ~Rows();

    bool next();

    /// NULL reads as 0 or empty. A `std::string_view` or `ByteView` holds until the next row.
    template <class T>
    T get(int column) const {
        if constexpr (Number<T>)
            return static_cast<T>(integer(column));
        else if constexpr (std::is_constructible_v<T, std::string_view>)
            return T(text(column));
        else {
            const ByteView bytes = blob(column);
            return T(bytes.begin(), bytes.end());
        }
    }

    /// Reads the columns from the first on.
    template <class... T>
    void read(T&... values) const {
        int column = 0;
        ((values = get<T>(column++)), ...);
    }

    bool isNull(int column) const;

private:
    friend class Database;
    using IdleStatements = std::vector<sqlite3_stmt*>;

    Rows(sqlite3_stmt* statement, IdleStatements& idle) : statement(statement), idle(idle) {}

    std::int64_t integer(int column) const;
    std::string_view text(int column) const;
    ByteView blob(int column) const;

    void bind(int index, Number auto value) { bindInteger(index, static_cast<std::int64_t>(value)); }
    void bind(int index, std::string_view value);
    void bind(int index, ByteView value);
    void bind(int index, std::nullptr_t);
    void bindInteger(int index, std::int64_t value);

    sqlite3_stmt* statement;
    IdleStatements& idle;
};

/// One SQLite connection in WAL mode, with foreign keys on. It keeps its statements prepared, and a query may
/// run inside another of the same text. Failures throw std::runtime_error. For one thread at a time.
///
/// Arguments are numbers, enumerations, texts, bytes or nullptr; they are copied.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Several statements without arguments, such as a schema.
    void execute(const char* script);

    template <class... Arguments>
    [[nodiscard]] Rows query(std::string_view sql, const Arguments&... arguments) {
        Rows rows = prepare(sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, arguments), ...);
        return rows;
    }

    /// Returns the number of rows changed.
    template <class... Arguments>
    int run(std::string_view sql, const Arguments&... arguments) {
        query(sql, arguments...).next();
        return changes();
    }

    /// The first column of the first row.
    template <class T, class... Arguments>
    std::optional<T> value(std::string_view sql, const Arguments&... arguments) {
        Rows row = query(sql, arguments...);
        return row.next() ? std::optional(row.get<T>(0)) : std::nullopt;
    }

    /// The first column of every row.
    template <class T, class... Arguments>
    std::vector<T> values(std::string_view sql, const Arguments&... arguments) {
        std::vector<T> result;
        for (Rows row = query(sql, arguments...); row.next();)
            result.push_back(row.get<T>(0));
        return result;
    }

    template <class... Arguments>
    bool exists(std::string_view sql, const Arguments&... arguments) {
        return query(sql, arguments...).next();
    }

    std::int64_t lastInsertedId() const;
    bool inTransaction() const;

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Rows prepare(std::string_view sql);
    int changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<std::string, Rows::IdleStatements, TextHash, std::equal_to<>> statements;
};

} // namespace corvane::service
