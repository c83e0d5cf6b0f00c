import QtQuick

// What is new in this version.
CorvaneDrawer {
    required property string pVersion

    width: Constants.scaled(350)
    pTitle: qsTr("Version log: Corvane ") + pVersion
    pTitleSize: 15

    Paragraph {
        text: [
            "🚀 " + qsTr("Corvane has been rebuilt to be faster and more stable, and to tell you plainly when something goes wrong."),
            "⚡ " + qsTr("Transfers now run in parallel, up to ten times faster."),
            "📧 " + qsTr("Get a report by email after every backup."),
            "💻 " + qsTr("Explore your local disks: copy, move, edit and delete local files without leaving the application."),
            "🔗 " + qsTr("Open files, folders and shared drives from their links."),
            "💳 " + qsTr("Paying users can now see and manage their billing."),
            "🔄 " + qsTr("Folder synchronization and online editing are faster."),
            "📂 " + qsTr("Keep several folders at hand with tabs in the cloud browser."),
            "🔒 " + qsTr("Meet Velmo: secure mail with threads, inboxes and contacts.")
        ].join("\n\n")
    }

    Spacer {}
}
