import QtQuick

// Plain text in the semibold face.
BodyText {
    font.family: Constants.corvaneSemiBoldName
    font.weight: Font.DemiBold
}
