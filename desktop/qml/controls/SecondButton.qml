import QtQuick

// A button that stands beside a main one on a white card.
QuietButton {
    pColor: Constants.cHOVER_COLOR
}
