import QtQuick
import QtQuick.Layouts

// Changes what one user may do in the account.
CorvaneDrawer {
    id: drawer

    required property var accountManager
    // By access level.
    required property var pAccessLevels
    property var user: null
    readonly property int accessLevel: (user?.accessLevel ?? Utils.cRO_ACCESS) === Utils.cRO_ACCESS ? Utils.cRO_ACCESS
                                                                                                    : Utils.cRW_ACCESS

    function show(shownUser) {
        user = shownUser
        level.select(accessLevel)
        open()
    }

    pTitle: qsTr("Change access")

    onClosed: user = null

    Hint {
        text: qsTr("From this panel you can modify the access that this user has to your account. The read-only mode will not allow the user to make changes to the account, but it will allow them to view the information. An editor access gives the user full control over the account files.")
    }

    Paragraph {
        text: Constants.escaped(nameField.text) + qsTr(" has this access level: ")
              + `<font color="${Constants.cPRIMARY_COLOR}">${drawer.pAccessLevels[drawer.accessLevel].name}</font>`
        textFormat: Text.StyledText
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(8)

        WideField { id: nameField; pText: drawer.user?.name ?? ""; pInteractive: false }

        CorvaneComboBox {
            id: level

            objectName: "accessLevel"
            implicitWidth: Constants.scaled(150)
            pSelectorList: drawer.pAccessLevels
            onActivatedSignal: {
                drawer.accountManager.setAccessLevel(drawer.user.handle, currentIndex)
                drawer.close()
            }
        }
    }

    Spacer {}
}
