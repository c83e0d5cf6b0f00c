import QtQuick
import QtQuick.Layouts

// The form that creates a backup or, given a handle, changes one.
CorvaneDrawer {
    id: drawer

    required property var backupManager
    // The rows whose days the date picker flags.
    property alias pListedRows: picker.pRows
    property string pHandle
    property int pRetention
    readonly property int maxRetention: 99
    readonly property int longestDescription: 150
    readonly property string description: backupManager.parseCronExpr(scheduleField.text)
    // Invalid while the field holds no real date.
    readonly property date startDate: Date.fromLocaleString(Qt.locale("C"), startField.text, dateFormat)
    readonly property string dateFormat: "dd/MM/yyyy hh:mm"
    readonly property var presets: [
        { name: qsTr("Custom") },
        { name: qsTr("Every hour"), format: "mm * * * *" },
        { name: qsTr("Every day"), format: "mm hh * * *" },
        { name: qsTr("Every week"), format: "mm hh * * %1" },
        { name: qsTr("Every month"), format: "mm hh 1 * *" }
    ]

    function create() {
        const cronExpr = scheduleFromNow("mm hh * * *")
        edit({ handle: "", path: "", name: "", cronExpr, retention: 0 }, new Date())
    }

    function edit(backup, start) {
        pHandle = backup.handle
        pRetention = backup.retention
        pathField.text = backup.path
        nameField.text = backup.name
        scheduleField.text = backup.cronExpr
        startField.text = Qt.formatDateTime(start, dateFormat)
        presetBox.select(0)
        immediatelyBox.checked = false
        shutdownBox.checked = backupManager.isShutdownBackup(pHandle)
        open()
        askForPreview()
    }

    function scheduleFromNow(format) {
        const now = new Date()
        return Qt.formatTime(now, format).replace("%1", now.getDay())
    }

    function askForPreview() {
        if (visible)
            preview.ask(scheduleField.text, startField.text)
    }

    function submit() {
        const values = [nameField.text, startField.text, scheduleField.text, pathField.text, pRetention,
                        immediatelyBox.checked]
        close()
        if (pHandle)
            backupManager.modifyBackup(pHandle, ...values)
        else
            backupManager.createBackup(...values)
    }

    width: Math.min(Constants.scaled(880), parent ? parent.width : 0)
    pTitle: pHandle ? qsTr("Modify Backup") : qsTr("Create Backup")
    onAboutToHide: dateDrawer.close()

    RowLayout {
        spacing: Constants.scaled(30)

        ColumnLayout {
            spacing: Constants.scaled(8)

            RowLayout {
                CorvaneField {
                    id: pathField

                    Layout.fillWidth: true
                    pPlaceholderText: qsTr("Backup path...")
                    pInteractive: false
                }

                SideButton { objectName: "selectFolder"; pText: qsTr("Select..."); onClickedSignal: folderDialog.open() }
            }

            CorvaneField {
                id: nameField

                objectName: "backupName"
                Layout.fillWidth: true
                pPlaceholderText: qsTr("Backup name...")
            }

            Caption { text: qsTr("Schedule") }

            RowLayout {
                CorvaneField {
                    id: scheduleField

                    objectName: "backupSchedule"
                    Layout.fillWidth: true
                    pPlaceholderText: qsTr("Cron expression...")
                    font.wordSpacing: Constants.scaled(6)
                    onTextEdited: presetBox.select(0)
                    onTextChanged: drawer.askForPreview()
                }

                CorvaneComboBox {
                    id: presetBox

                    objectName: "schedulePresets"
                    implicitWidth: Constants.scaled(160)
                    pSelectorList: drawer.presets
                    onActivatedSignal: {
                        if (pSelectedItem.format)
                            scheduleField.text = drawer.scheduleFromNow(pSelectedItem.format)
                    }
                }
            }

            Hint {
                id: sentence

                readonly property bool cut: drawer.description.length > drawer.longestDescription

                text: cut ? drawer.description.slice(0, drawer.longestDescription) + "..." : drawer.description
                color: Constants.cPRIMARY_COLOR

                HoverHandler { id: sentenceHover }

                CorvaneToolTip {
                    width: sentence.width
                    visible: sentence.cut && sentenceHover.hovered
                    contentItem: Paragraph { text: drawer.description; color: "white"; pSize: 10 }
                }
            }

            Caption { text: qsTr("Start date") }

            RowLayout {
                CorvaneField {
                    id: startField

                    objectName: "backupStart"
                    Layout.fillWidth: true
                    pPlaceholderText: qsTr("Start date...")
                    inputMask: "99/99/9999 99:99"
                    onTextChanged: drawer.askForPreview()
                }

                SideButton { objectName: "selectDate"; pText: qsTr("Select date..."); onClickedSignal: dateDrawer.open() }
            }

            Flow {
                Layout.fillWidth: true
                spacing: Constants.scaled(12)

                CorvaneCheckBox { id: immediatelyBox; text: qsTr("Start immediately") }

                CorvaneCheckBox {
                    id: shutdownBox

                    visible: drawer.pHandle !== "" && !drawer.backupManager.isMacOS()
                    text: qsTr("Shutdown after backup")
                    onToggled: drawer.backupManager.toggleShutdownBackup(drawer.pHandle)
                }
            }

            Caption { text: qsTr("Retention policy") }

            Hint {
                text: qsTr("The retention policy defines how many snapshots you want to keep in the cloud. We will always give priority to the correct snapshots. A value of 0 means \"No limit\".")
                pSize: 10
            }

            RowLayout {
                RetentionButton { objectName: "keepFewer"; pIconSource: Constants.icon("minus"); step: -1 }

                TitleText {
                    Layout.preferredWidth: Constants.scaled(40)
                    text: drawer.pRetention
                    horizontalAlignment: Text.AlignHCenter
                    pSize: 15
                }

                RetentionButton { objectName: "keepMore"; pIconSource: Constants.icon("plus"); step: 1 }
            }

            Spacer {}
        }

        SchedulePreview {
            id: preview

            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: Constants.scaled(280)
            Layout.alignment: Qt.AlignTop
            backupManager: drawer.backupManager
            pName: nameField.text
        }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Constants.scaled(8)

        Spacer {}
        SideButton { pText: qsTr("Cancel"); onClickedSignal: drawer.close() }

        CorvaneButton {
            objectName: "submitBackup"
            Layout.minimumWidth: Constants.scaled(160)
            pText: drawer.pTitle
            pEnabled: pathField.text !== "" && nameField.text !== "" && !isNaN(drawer.startDate)
            onClickedSignal: drawer.submit()
        }

        CorvaneFolderDialog {
            id: folderDialog

            acceptLabel: qsTr("Backup this folder")
            pInitialFolder: drawer.backupManager.getDesktopPath()
            onAcceptedSignal: {
                pathField.text = path
                nameField.text = path.split("/").pop()
            }
        }

        CorvaneDrawer {
            id: dateDrawer

            width: Constants.scaled(440)
            pTitle: qsTr("Select date")
            onAboutToShow: picker.showDate(isNaN(drawer.startDate) ? new Date() : drawer.startDate)

            DatePicker {
                id: picker

                Layout.fillHeight: false
                pShowsTime: true
                onCancel: dateDrawer.close()
                onAccept: {
                    startField.text = Qt.formatDate(new Date(pYear, pMonth - 1, pDay), "dd/MM/yyyy ") + pTime
                    dateDrawer.close()
                }
            }

            Spacer {}
        }
    }

    component Caption: TitleText { Layout.topMargin: Constants.scaled(8) }
    component SideButton: SecondButton { Layout.minimumWidth: Constants.scaled(160) }

    component RetentionButton: SecondButton {
        property int step

        implicitHeight: Constants.scaled(34)
        pIconMargins: Constants.scaled(8)
        pEnabled: step < 0 ? drawer.pRetention > 0 : drawer.pRetention < drawer.maxRetention
        onClickedSignal: drawer.pRetention += step
    }
}
