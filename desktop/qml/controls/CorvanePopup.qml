import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A question with two buttons, and perhaps a field, a selector or a path to choose. Opening clears the field and
// its placeholder: open it first and set them afterwards, or use ask().
Popup {
    id: popup

    property string pTitle
    // Rich text: pass names through Constants.escaped().
    property string pText
    property string pImageSource
    property string pAcceptText
    property string pCancelText
    property color pAcceptColor: Constants.cPRIMARY_COLOR
    property bool pShowCancelButton: true
    property bool pCloseOnSignal: true
    property bool pCloseOnLogout: true

    property alias pFieldText: field.text
    property string pFieldPlaceholderText
    property bool pPasswordField: false
    property bool pInteractive: true

    property var pPopupSelectorList: []
    property bool pSelectorVisible: true

    property bool pTargetPathVisible: false
    property bool pSelectFolder: true
    property string pInitialFolder

    // The answers, for the handlers of accept() and cancel().
    property string pPopupFieldText
    property var pPopupSelectedItem
    property alias pPopupTargetPath: pathField.text

    signal fieldChanged()
    signal accept()
    signal cancel()

    function ask(placeholder, text) {
        open()
        pFieldPlaceholderText = placeholder
        pFieldText = text ?? ""
        if (pInteractive)
            field.selectAll()
    }

    function changeAcceptText(text) {
        acceptButton.changedText = text
    }

    function getFieldContentLength() {
        return pFieldText.length
    }

    function takeAnswers() {
        pPopupSelectedItem = selector.pSelectedItem
        pPopupFieldText = field.text
    }

    function finishAccepted() {
        takeAnswers()
        if (pCloseOnSignal)
            close()
        accept()
    }

    function finishCancelled() {
        takeAnswers()
        cancel()
        if (pCloseOnSignal) {
            clearAnswers()
            close()
        }
    }

    function clearAnswers() {
        selector.select(0)
        pPopupSelectedItem = pPopupSelectorList[0]
        pPopupFieldText = ""
        field.text = ""
        pathField.text = ""
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Constants.scaled(450)
    padding: Constants.scaled(22)
    modal: true
    focus: true

    onPAcceptTextChanged: acceptButton.changedText = ""
    onPPopupSelectorListChanged: pSelectorVisible = pPopupSelectorList.length > 0
    onAboutToShow: {
        clearAnswers()
        pFieldPlaceholderText = ""
        field.focus = pInteractive
    }

    Overlay.modal: Rectangle { color: Constants.cDIM_COLOR }
    background: Rectangle { radius: Constants.scaled(10) }

    contentItem: ColumnLayout {
        spacing: Constants.scaled(12)

        RowLayout {
            spacing: Constants.scaled(10)

            CorvanePicture {
                Layout.alignment: Qt.AlignTop
                visible: popup.pImageSource !== ""
                source: popup.pImageSource
            }

            ColumnLayout {
                spacing: Constants.scaled(8)

                TitleText { Layout.fillWidth: true; text: popup.pTitle; pSize: 16; wrapMode: Text.Wrap }

                Paragraph {
                    objectName: "popupText"
                    text: popup.pText
                    visible: text !== ""
                    pSize: 10
                    textFormat: Text.RichText
                }
            }
        }

        CorvaneField {
            id: field

            objectName: "popupField"
            Layout.fillWidth: true
            visible: popup.pFieldPlaceholderText !== "" || text !== ""
            pPlaceholderText: popup.pFieldPlaceholderText
            pIsPassword: popup.pPasswordField
            pInteractive: popup.pInteractive
            onTextChanged: popup.fieldChanged()
            onAccepted: popup.finishAccepted()
        }

        CorvaneComboBox {
            id: selector

            objectName: "popupSelector"
            Layout.fillWidth: true
            visible: popup.pSelectorVisible && pSelectorList.length > 0
            pSelectorList: popup.pPopupSelectorList
            onPSelectorListChanged: {
                select(0)
                popup.pPopupSelectedItem = pSelectedItem
            }
        }

        RowLayout {
            visible: popup.pTargetPathVisible
            spacing: Constants.scaled(10)

            CorvaneField {
                id: pathField

                objectName: "popupPath"
                Layout.fillWidth: true
                pPlaceholderText: qsTr("Select path...")
                onAccepted: popup.finishAccepted()
            }

            CorvaneButton {
                Layout.minimumWidth: Constants.scaled(110)
                pText: qsTr("Select...")
                onClickedSignal: (popup.pSelectFolder ? folderDialog : fileDialog).open()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Constants.scaled(8)
            spacing: Constants.scaled(8)

            PopupButton {
                objectName: "popupCancel"
                visible: popup.pShowCancelButton
                pText: popup.pCancelText || qsTr("Cancel")
                onClickedSignal: popup.finishCancelled()
            }

            PopupButton {
                id: acceptButton

                property string changedText

                objectName: "popupAccept"
                pText: changedText || popup.pAcceptText || qsTr("Continue")
                pColor: popup.pAcceptColor
                pHoverColor: Qt.darker(popup.pAcceptColor, 1.25)
                onClickedSignal: popup.finishAccepted()
            }
        }
    }

    Connections {
        target: Constants
        enabled: popup.pCloseOnLogout

        function onAccountLeft() { popup.close() }
    }

    CorvaneFolderDialog {
        id: folderDialog

        acceptLabel: qsTr("Select folder")
        pInitialFolder: popup.pInitialFolder
        onAcceptedSignal: pathField.text = path
    }

    CorvaneFileDialog {
        id: fileDialog

        acceptLabel: qsTr("Select file")
        pInitialFolder: popup.pInitialFolder
        pSingleFile: true
        onAcceptedSignal: pathField.text = paths[0]
    }

    component PopupButton: CorvaneButton {
        Layout.minimumWidth: Constants.scaled(120)
        implicitHeight: Constants.scaled(35)
        pRadius: Constants.scaled(5)
    }
}
