import QtQuick
import QtQuick.Layouts

// Creates a secret space, or opens one: by its name and password, or by its recovery key, which sets new ones.
CorvaneDrawer {
    id: drawer

    required property var cloudManager
    property bool creating: false
    property bool recovering: false
    readonly property bool complete: nameField.text !== "" && passwordField.text !== ""
                                     && (!recovering || keyField.text !== "")

    function show(create) {
        creating = create
        open()
    }

    function submit() {
        if (!complete || !opened)
            return
        if (creating)
            cloudManager.createSecret(nameField.text, passwordField.text)
        else if (recovering)
            cloudManager.recoverSecret(keyField.text, nameField.text, passwordField.text)
        else
            cloudManager.openSecret(nameField.text, passwordField.text)
        close()
    }

    width: Constants.scaled(450)
    pTitle: creating ? qsTr("Create Secret") : qsTr("Open Secret")
    pTitleSize: 22
    pMargin: Constants.scaled(22)

    onOpened: nameField.forceActiveFocus()
    onClosed: {
        recovering = false
        // Assigning, unlike clear(), leaves nothing for "undo" to bring back.
        nameField.text = passwordField.text = keyField.text = ""
        passwordField.pIsPassword = keyField.pIsPassword = true
    }

    CorvanePicture {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Constants.scaled(10)
        Layout.bottomMargin: Constants.scaled(10)
        pSize: 100
        source: Constants.picture(drawer.recovering ? "crvRecoveryKey" : "crvSecret")
    }

    CorvaneField {
        id: nameField

        objectName: "secretName"
        Layout.fillWidth: true
        pPlaceholderText: drawer.recovering ? qsTr("New name...") : qsTr("Name...")
        onAccepted: drawer.submit()
    }

    PasswordField {
        id: passwordField

        objectName: "secretPassword"
        Layout.fillWidth: true
        pPlaceholderText: drawer.recovering ? qsTr("New password...") : qsTr("Password...")
        onAccepted: drawer.submit()
    }

    PasswordField {
        id: keyField

        objectName: "secretKey"
        Layout.fillWidth: true
        visible: drawer.recovering
        pPlaceholderText: qsTr("Secret Space recovery key...")
        onAccepted: drawer.submit()
    }

    LinkButton {
        objectName: "toggleRecovery"
        Layout.fillWidth: true
        implicitHeight: Constants.scaled(26)
        visible: !drawer.creating
        pText: drawer.recovering ? qsTr("Open Secret Space without Recovery Key...") : qsTr("I forgot my credentials...")
        pTextSize: Constants.scaled(11)
        pTextPrimaryColor: Constants.cPRIMARY_COLOR
        onClickedSignal: drawer.recovering = !drawer.recovering
    }

    Paragraph {
        text: qsTr("Secret Spaces are areas of your cloud with a double layer of security. Remember to save the name of the folder and its password. Make sure you also save your Secret Space recovery key if you don't want to lose access to the folder if you forget your credentials.")
        pSize: 11
        color: Constants.cMUTED_COLOR
    }

    Spacer {}

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(10)

        QuietButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            pText: qsTr("Cancel")
            pColor: Constants.cHOVER_COLOR
            onClickedSignal: drawer.close()
        }

        CorvaneButton {
            objectName: "secretAccept"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            pText: qsTr("Open Secret")
            pEnabled: drawer.complete
            onClickedSignal: drawer.submit()
        }
    }
}
