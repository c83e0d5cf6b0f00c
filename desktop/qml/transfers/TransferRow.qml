import QtQuick
import QtQuick.Layouts

// One upload, download, backup run or attachment: how far it has come, and what can be done about it.
Rectangle {
    id: row

    // A TransferType.
    required property var transfer
    required property string counters
    property bool pWide: true
    readonly property bool finished: transfer.status === Utils.cFINISHED
    readonly property bool succeeded: finished && transfer.error === Utils.cE_SUCCESS
    readonly property color statusColor: {
        if (finished)
            return succeeded ? Constants.cPRIMARY_COLOR : Constants.cDANGER_COLOR
        const waits = transfer.status === Utils.cQUEUED || transfer.status === Utils.cRETRYING
        return waits ? Constants.cWAITING_COLOR : Constants.cRUNNING_COLOR
    }
    readonly property string statusText: {
        switch (transfer.status) {
        case Utils.cSTARTING: return qsTr("STARTING")
        case Utils.cQUEUED: return qsTr("QUEUED")
        case Utils.cRETRYING: return qsTr("RETRYING")
        case Utils.cACTIVE: return qsTr("ACTIVE")
        }
        if (succeeded)
            return qsTr("FINISHED")
        return transfer.error === Utils.cE_CANCELLED ? qsTr("CANCELLED") : qsTr("FAILED")
    }

    signal cancelRequested()
    signal folderRequested()

    function figures() {
        const sizes = qsTr("%1 of %2").arg(transfer.completedSize).arg(transfer.totalSize)
        if (finished)
            return (pWide ? qsTr("Transfer finished: ") : "") + sizes
        const parts = [qsTr("Transfer: %1").arg(sizes), qsTr("Retries: %1").arg(transfer.retries)]
        if (transfer.nodeSize)
            parts.unshift(qsTr("File: %1 of %2 (%3)").arg(transfer.progress).arg(transfer.nodeSize).arg(transfer.speed))
        return parts.join(pWide ? "   ·   " : "\n")
    }

    implicitHeight: content.implicitHeight + Constants.scaled(20)
    radius: Constants.scaled(10)
    color: Constants.cBG_COLOR

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Constants.scaled(14)
        anchors.rightMargin: Constants.scaled(14)
        spacing: Constants.scaled(row.pWide ? 14 : 8)

        CorvanePicture {
            pSize: row.pWide ? 44 : 32
            source: Constants.getMimeType(row.transfer.type)
        }

        ColumnLayout {
            spacing: Constants.scaled(4)

            TitleText {
                Layout.fillWidth: true
                text: row.transfer.name
                elide: Text.ElideLeft
            }

            Detail {
                visible: row.counters !== ""
                text: `[${row.counters}] ${row.transfer.path}`
                elide: Text.ElideMiddle
            }

            Detail { text: row.figures(); wrapMode: Text.Wrap }

            TitleText {
                pSize: 10
                text: row.statusText
                color: row.statusColor
            }
        }

        RowButton {
            objectName: "cancel " + row.transfer.name
            visible: !row.finished
            caption: qsTr("Cancel Transfer")
            pIconSource: Constants.icon("x")
            pHoverColor: Constants.cDANGER_COLOR
            onClickedSignal: row.cancelRequested()
        }

        RowButton {
            objectName: "open " + row.transfer.name
            visible: row.finished && row.transfer.type === Utils.cDOWNLOAD_TRANSFER
            caption: qsTr("Open folder")
            pIconSource: Constants.icon("folder")
            onClickedSignal: row.folderRequested()
        }

        PercentRing {
            size: Constants.scaled(65)
            value: row.succeeded ? 1 : row.transfer.ratio || 0
            primaryColor: row.finished ? row.statusColor : Constants.cPRIMARY_COLOR
        }
    }

    component Detail: BodyText {
        Layout.fillWidth: true
        pSize: 11
        color: Constants.cMUTED_COLOR
    }

    component RowButton: CorvaneButton {
        property alias caption: metrics.text

        // Measured apart from the label, which is laid out anew whenever the caption comes or goes.
        implicitWidth: implicitHeight + (row.pWide ? Math.ceil(metrics.advanceWidth) + inset : 0)
        pText: row.pWide ? caption : ""
        pToolTip: row.pWide ? "" : caption
        pIconMargins: Constants.scaled(12)
        pColor: "white"
        pTextPrimaryColor: Constants.cTEXT_COLOR
        pTextHoverColor: "white"

        TextMetrics {
            id: metrics

            font { family: Constants.corvaneSemiBoldName; weight: Font.DemiBold; pixelSize: Constants.scaled(12) }
        }
    }
}
