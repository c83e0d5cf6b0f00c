import QtQuick
import QtQuick.Layouts

// Saves the invoices that the user picks into a folder.
CorvaneDrawer {
    id: drawer

    required property var accountManager
    property var invoices: []
    property var picked: []

    function toggle(index) {
        picked = picked.includes(index) ? picked.filter(other => other !== index) : picked.concat(index)
    }

    pTitle: qsTr("Invoices")

    onAboutToShow: {
        picked = []
        invoices = Constants.rows(accountManager.getInvoicesSize(), accountManager.getInvoice)
    }

    CorvaneList {
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: drawer.invoices
        pEmptyText: qsTr("There are no invoices yet")

        delegate: ListRow {
            id: row

            required property var modelData
            required property int index
            readonly property bool isPicked: drawer.picked.includes(index)

            color: isPicked ? Constants.cACCENT_COLOR : Constants.cBG_COLOR

            CorvanePicture { pSize: 32; source: Constants.getMimeType(Utils.cFILE, row.modelData.name) }

            ColumnLayout {
                spacing: 0

                TitleText { Layout.fillWidth: true; text: row.modelData.name }

                BodyText {
                    text: (row.modelData.paid ? `<font color="green">${qsTr("PAID")}</font>`
                                              : `<font color="red">${qsTr("UNPAID")}</font>`) + " · " + row.modelData.total
                    textFormat: Text.StyledText
                    pSize: 10
                }
            }

            CorvaneIcon { visible: row.isPicked; source: Constants.icon("check"); color: Constants.cPRIMARY_COLOR }
            TapHandler { parent: row; onTapped: drawer.toggle(row.index) }
        }
    }

    CorvaneButton {
        objectName: "downloadInvoices"
        Layout.fillWidth: true
        pText: qsTr("Download: ") + drawer.picked.length
        pEnabled: drawer.picked.length > 0
        onClickedSignal: {
            downloadInvoiceDialog.pNodeList = drawer.picked.map(index => drawer.invoices[index])
            downloadInvoiceDialog.open()
            drawer.close()
        }
    }

    CorvaneFolderDialog {
        id: downloadInvoiceDialog

        property var pNodeList: []

        acceptLabel: qsTr("Download here")
        pInitialFolder: drawer.accountManager.getDesktopPath()
        onAcceptedSignal: pNodeList.forEach(entry => drawer.accountManager.downloadInvoice(entry.handle, path, entry.name))
    }
}
