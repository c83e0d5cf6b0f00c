import QtQuick
import QtQuick.Layouts

// The head of a drawer of options: the picture, name and details of one entry, or the names of several.
ColumnLayout {
    id: summary

    property var pEntries: []
    // These count for a single entry only.
    property string pPreview
    property string pBadge
    property color pBadgeColor: Constants.cPRIMARY_COLOR
    property string pDescription: entry.description ?? ""

    readonly property var entry: pEntries[0] ?? ({})
    readonly property bool single: pEntries.length === 1

    function shortened(name) {
        const longest = 70
        return name.length > longest ? name.slice(0, longest) + "..." : name
    }

    function listOfNames() {
        const most = 10
        const names = pEntries.slice(0, most).map(other => shortened(other.name)).join(", ")
        return pEntries.length > most ? names + qsTr(" and %1 more.").arg(pEntries.length - most) : names
    }

    Layout.fillHeight: false
    spacing: Constants.scaled(12)

    NodePicture {
        Layout.fillWidth: true
        Layout.topMargin: Constants.scaled(20)
        pSize: summary.pPreview ? 180 : 100
        source: summary.pEntries.length > 1 ? Constants.picture("crvVersions")
                                            : Constants.fileUrl(summary.pPreview) || (summary.entry.picture ?? "")
        pName: summary.entry.name ?? ""
        pDate: summary.pDescription
        pShowMonth: true
    }

    TitleText {
        Layout.fillWidth: true
        text: summary.single ? summary.shortened(summary.entry.name ?? "") : summary.pEntries.length + qsTr(" nodes")
        pSize: 16
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        visible: summary.single && summary.pBadge !== ""
        implicitWidth: badge.implicitWidth + Constants.scaled(24)
        implicitHeight: Constants.scaled(22)
        radius: height / 2
        color: summary.pBadgeColor

        TitleText { id: badge; anchors.centerIn: parent; text: summary.pBadge; pSize: 10; color: "white" }
    }

    Paragraph {
        visible: text !== ""
        text: summary.single ? summary.pDescription : summary.listOfNames()
        pSize: 11
        color: Constants.cMUTED_COLOR
        horizontalAlignment: Text.AlignHCenter
    }
}
