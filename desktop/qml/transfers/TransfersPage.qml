import QtQuick
import QtQuick.Layouts

// Every transfer of this run of the program: the kinds and the overall progress on the left, the list beside them.
Item {
    id: page

    required property var transfersManager
    required property var corvaneHeader
    property int pTransferType: Utils.cALL_TRANSFERS
    property real pAccumulatedRatio: 0
    property string pAccumulatedProgress
    readonly property string search: visible ? corvaneHeader.pSearcher.text : ""
    readonly property bool wide: width > Constants.scaled(900)
    readonly property var kinds: [
        { type: Utils.cALL_TRANSFERS, name: qsTr("All transfers"), icon: "transfers" },
        { type: Utils.cUPLOAD_TRANSFER, name: qsTr("Uploads"), icon: "upload" },
        { type: Utils.cDOWNLOAD_TRANSFER, name: qsTr("Downloads"), icon: "download" },
        { type: Utils.cBACKUP_TRANSFER, name: qsTr("Backups"), icon: "backup" },
        { type: Utils.cUPLOAD_TO_RECORD_TRANSFER, name: qsTr("Velmos"), icon: "mail" }
    ]

    function applyFilter() {
        transfersManager.shown.setFilter(pTransferType, search)
    }

    onPTransferTypeChanged: applyFilter()
    onSearchChanged: applyFilter()
    onVisibleChanged: {
        transfersManager.setReloadTransfers(visible)
        if (visible)
            transfersManager.getTransfers()
    }

    Connections {
        target: page.transfersManager

        function onAccumulatedValuesChanged(ratio, progress) {
            page.pAccumulatedRatio = ratio || 0
            page.pAccumulatedProgress = progress
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Constants.scaled(18)
        spacing: Constants.scaled(18)

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: Constants.scaled(page.wide ? 200 : 180)
            spacing: Constants.scaled(6)

            Repeater {
                model: page.kinds

                SidebarEntry {
                    required property var modelData

                    pText: modelData.name
                    pIconSource: Constants.icon(modelData.icon)
                    pActive: modelData.type === page.pTransferType
                    onClickedSignal: page.pTransferType = modelData.type
                }
            }

            Spacer {}

            PercentRing {
                objectName: "overallProgress"
                Layout.alignment: Qt.AlignHCenter
                size: Constants.scaled(100)
                lineWidth: Constants.scaled(7)
                pTextSize: 18
                value: page.pAccumulatedRatio
            }

            BodyText {
                Layout.fillWidth: true
                Layout.bottomMargin: Constants.scaled(14)
                pSize: 11
                text: qsTr("Progress: ") + page.pAccumulatedProgress
                color: Constants.cMUTED_COLOR
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Constants.scaled(10)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Constants.scaled(14)
                spacing: Constants.scaled(10)

                CorvaneList {
                    id: list

                    objectName: "transferList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    pEmptyText: qsTr("There are no transfers in progress...")
                    // Rows that nobody sees are not worth building.
                    model: page.visible ? page.transfersManager.shown : null
                    delegate: TransferRow {
                        width: list.width
                        pWide: page.wide
                        onCancelRequested: page.transfersManager.cancelTransfer(transfer.tag)
                        onFolderRequested: page.transfersManager.openFolder(transfer.name)
                    }
                }

                RowLayout {
                    spacing: Constants.scaled(8)

                    BodyText {
                        Layout.fillWidth: true
                        text: qsTr("%1 transfers").arg(list.count)
                        color: Constants.cMUTED_COLOR
                    }

                    QuietButton {
                        pText: qsTr("Clear Transfers")
                        onClickedSignal: page.transfersManager.clearTransfers()
                    }

                    CorvaneButton {
                        pText: qsTr("Cancel all")
                        pHoverColor: Constants.cDANGER_COLOR
                        onClickedSignal: page.transfersManager.cancelTransfers()
                    }
                }
            }
        }
    }
}
