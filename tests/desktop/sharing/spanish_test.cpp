#include "sharing_page_test.h"

namespace corvane::test {
namespace {

using SharingInWindow = SharingPageTest;

TEST_F(SharingInWindow, SpeaksSpanish) {
    const Handle drive = makeDrive(client, "Proyecto");
    client.ok(&Corvane::shareDrive, drive, bob.account);
    client.ok(&Corvane::createSharedDriveLink, drive, AccessLevel::ReadOnly);
    reopenInSpanish();
    showCloud();
    const auto look = [this](const QString& at, const QString& name) {
        window->waitFor(at);
        window->screenshot("sharing-es-" + name);
    };

    window->click("Link de Corvane");
    look("Ver elementos compartidos", "link");
    window->click("Unidades compartidas");
    pick("driveType", "Compartidas conmigo");
    expectShown({});
    look("driveType", "drives");
    pick("driveType", "Mis unidades");
    choose("Proyecto", "Crear");
    look("popupSelector", "create");
    window->click("popupCancel");
    look("Enlaces de colaboración", "drawer");
    window->click("Gestionar permisos");
    window->click("Añadir permiso");
    look("newPermission", "permissions");
    window->click("Cerrar");
    look("Cerrar sin guardar", "unsaved");
    window->click("popupAccept");
    closeDrawer("Enlaces de colaboración");

    window->click("Espacios secretos");
    window->click("Opciones");
    look("Cerrar todos", "secrets");
    window->click("Abrir secreto");
    window->click("He olvidado mis credenciales...");
    look("secretKey", "recovery");
}

} // namespace
} // namespace corvane::test
