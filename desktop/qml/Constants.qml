pragma Singleton
import QtQuick

// The look of the program, and the small functions that many pages share.
Item {
    // Sizes are written for a screen of 1440 x 900 and multiplied by this.
    readonly property real scaleFactor: Math.min(Screen.width / 1440, Screen.height / 900)

    readonly property color cPRIMARY_COLOR: "#0040ff"
    readonly property color cACCENT_COLOR: "#e7edff"
    readonly property color cBG_COLOR: "#fafafa"
    readonly property color cMENU_COLOR: "#ffffff"
    readonly property color cTEXT_COLOR: "black"
    readonly property color cMUTED_COLOR: "#667085"
    readonly property color cLINE_COLOR: "#e8e8e8"
    readonly property color cHOVER_COLOR: "#f2f2f2"
    readonly property color cDANGER_COLOR: "red"
    readonly property color cONLINE_COLOR: "#00eb98"
    readonly property color cRUNNING_COLOR: "#079455"
    readonly property color cWAITING_COLOR: "#dc8a03"
    readonly property color cDIM_COLOR: "#660b1020"

    // The application has loaded both faces, if it was built with them.
    readonly property string corvaneRegularName: Qt.application.font.family
    readonly property string corvaneSemiBoldName: corvaneRegularName

    // What the side menu and the header bar take of the window.
    readonly property int cMENU_WIDTH: scaled(110)
    readonly property int cHEADER_HEIGHT: scaled(70)

    // The services.
    readonly property int cBACKUP: 0
    readonly property int cCLOUD: 1
    readonly property int cSYNC: 2
    readonly property int cVELMO: 3
    readonly property int cDROVELINK: 4

    // The pages of the main window.
    readonly property int cSERVICE_PAGE: 0
    readonly property int cTRANSFERS_PAGE: 1
    readonly property int cACCOUNTS_PAGE: 2
    readonly property int cSETTINGS_PAGE: 3

    readonly property var picturesByType: ({
        [Utils.cCLOUD_ROOT]: "crvFolder",
        [Utils.cLINK_ROOT]: "crvFolder",
        [Utils.cRUBBISH_ROOT]: "crvRecycleBin",
        [Utils.cSHARED_DRIVES_ROOT]: "crvSharedDrive",
        [Utils.cBACKUP_ROOT]: "crvBackupFolder",
        [Utils.cSECRETS_ROOT]: "crvSecret",
        [Utils.cSHARED_ROOT]: "crvShare",
        [Utils.cSECRET]: "crvSecret",
        [Utils.cSHARED_DRIVE]: "crvSharedDrive",
        [Utils.cFOLDER]: "crvFolder",
        [Utils.cDEVICE]: "crvDevice",
        [Utils.cBACKUP]: "crvBackupFolder",
        [Utils.cSNAPSHOT]: "crvCalendar",
        [Utils.cSHARE]: "crvShare",
        [Utils.cUPLOAD_TRANSFER]: "crvUpload",
        [Utils.cDOWNLOAD_TRANSFER]: "crvDownload",
        [Utils.cBACKUP_TRANSFER]: "crvBackupFolder",
        [Utils.cUPLOAD_TO_RECORD_TRANSFER]: "crvRecord"
    })

    // By the beginning of the extension, so that DOCX and TIFF match too.
    readonly property var picturesByPrefix: [
        { pattern: /^TXT/, picture: "crvTxt" },
        { pattern: /^DOC/, picture: "crvDoc" },
        { pattern: /^PDF/, picture: "crvPDF" },
        { pattern: /^PPT/, picture: "crvPPT" },
        { pattern: /^XLS/, picture: "crvXLS" },
        { pattern: /^(JPG|JPEG|PNG|SVG|TIF|BMP|GIF|EPS|RAW)/, picture: "crvImage" },
        { pattern: /^(MP4|MPEG|AVI|MOV|WMV|FLV|MKV|WEBM)/, picture: "crvVideo" },
        { pattern: /^(MP3|WAV|FLAC|M4A|WMA|AAC|AIFF|OGG)/, picture: "crvMusic" },
        { pattern: /^(ZIP|TAR|7Z|RAR)/, picture: "crvZip" }
    ]

    readonly property var codeExtensions: (
        "C CPP JAVA PY JS HTML CSS PHP SWIFT GO R RUBY C# VB SQL MATLAB SHELL PERL JSON YAML XML H HH HPP CS " +
        "ASP JSX TS SCSS LESS LUA DART SCALA KOTLIN BAT PS1 SH PL CMAKE MAKEFILE MD MARKDOWN LOG CONF INI CFG " +
        "TOML WXML WXSS JSP ASPX ASCX ASMX ASHX TSX RESX CSHTML VBHTML XAML XIB NIB STORYBOARD PLIST DOT PS AI " +
        "DXF OBJ STL FBX 3DS MAX BLEND UNITY PREFAB MAT ANIM GLTF GLB CSV TSV SQLITE DB MDB ACCDB PDB RDF OWL N3"
    ).split(" ")

    // Popups and drawers lie above the pages, so they would stay open over the login page: they close on this.
    signal accountLeft()

    // In whole pixels, which keeps edges sharp.
    function scaled(size) {
        return Math.round(size * scaleFactor)
    }

    function icon(name) {
        return "qrc:/icons/icons/" + name + ".svg"
    }

    function picture(name) {
        return "qrc:/mimetypes/mimetypes/" + name + ".webp"
    }

    // For what other people wrote, before it goes into rich text.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
    }

    function initialsOf(name) {
        const words = name.split(" ").filter(word => word)
        const letters = words.length > 1 ? words[0][0] + words[1][0] : (words[0] ?? "").slice(0, 2)
        return letters.length === 2 ? letters.toUpperCase() : ""
    }

    // The rows of a manager's list, given their count and the slot that reads one.
    function rows(count, rowAt) {
        return Array.from({ length: count }, (_, index) => rowAt(index))
    }

    function localPath(url) {
        return decodeURIComponent(url.toString().replace(/^file:\/\//, ""))
    }

    function fileUrl(path) {
        return path ? "file://" + path.split("/").map(encodeURIComponent).join("/") : ""
    }

    function getCurrentDay() {
        return Qt.formatDate(new Date(), "dd")
    }

    function getCurrentMonth() {
        return Qt.formatDate(new Date(), "MM")
    }

    function getCurrentYear() {
        return new Date().getFullYear()
    }

    function getCurrentTime() {
        return Qt.formatTime(new Date(), "hh:mm")
    }

    // When the run of a SnapshotType row starts. A schedule that never comes round has no such time.
    function runTime(row) {
        return row.time ? `${row.day}/${row.month}/${row.year} ${row.time}` : "-"
    }

    // 1 is Sunday.
    function getDayOfWeek() {
        return new Date().getDay() + 1
    }

    // 1 is January.
    function getDaysInMonth(month, year) {
        return new Date(year, month, 0).getDate()
    }

    // 0 is January.
    function getWeekDay(day, month, year) {
        const names = [qsTr("SUN"), qsTr("MON"), qsTr("TUE"), qsTr("WED"), qsTr("THU"), qsTr("FRI"), qsTr("SAT")]
        return names[new Date(year, month, day).getDay()]
    }

    // 0 is January; in the result 1 is Monday and 7 Sunday.
    function getWeekDayAsNumber(day, month, year) {
        return new Date(year, month, day).getDay() || 7
    }

    // 1 is January.
    function getMonthString(month) {
        const names = [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
                       qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
                       qsTr("December")]
        return names[month - 1] ?? ""
    }

    // In the order of the tags' numbers.
    function getTagNames() {
        return [qsTr("Untagged"), qsTr("Personal"), qsTr("Public"), qsTr("General"), qsTr("Confidential"),
                qsTr("Highly Confidential")]
    }

    function getTypeName(type) {
        switch (type) {
        case Utils.cFILE: return qsTr("FILE")
        case Utils.cFOLDER: return qsTr("FOLDER")
        case Utils.cDEVICE: return qsTr("DEVICE")
        case Utils.cBACKUP: return qsTr("BACKUP")
        case Utils.cSNAPSHOT: return qsTr("SNAPSHOT")
        case Utils.cSHARED_DRIVE: return qsTr("SHARED DRIVE")
        case Utils.cCONTACT: return qsTr("CONTACT")
        case Utils.cSECRET: return qsTr("SECRET")
        case Utils.cINBOX: return qsTr("INBOX")
        case Utils.cOUTBOX: return qsTr("OUTBOX")
        case Utils.cRECORD: return qsTr("RECORD")
        case Utils.cSHARE: return qsTr("SHARE")
        default: return qsTr("UNDEFINED")
        }
    }

    // The picture that stands for a node, a transfer or a file.
    function getMimeType(nodeType, nodeName) {
        return picture(picturesByType[nodeType] ?? pictureByName(nodeName ?? ""))
    }

    function pictureByName(name) {
        const extension = name.split(".").pop().toUpperCase()
        const known = picturesByPrefix.find(entry => entry.pattern.test(extension))
        if (known)
            return known.picture
        if (codeExtensions.includes(extension))
            return "crvCode"
        return extension.length === 0 || extension.length > 3 ? "crvFile" : "crvFileEmpty"
    }
}
