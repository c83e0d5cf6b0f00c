import QtQuick

// A paragraph that explains the controls beside it.
Paragraph {
    pSize: 11
    color: Constants.cMUTED_COLOR
}
