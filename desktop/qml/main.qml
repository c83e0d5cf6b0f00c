import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import com.corvane.deployment 1.0

// The program's one window: the managers, the frame around the pages, and what several pages open.
ApplicationWindow {
    id: window

    property bool pIsLogged: true
    readonly property bool pIsLoading: false
    property int pService: Constants.cBACKUP
    property int pCurrentMenuIndex: Constants.cSERVICE_PAGE
    property int pAccessLevel: Utils.cRW_ACCESS

    function sendMessage(message) {
        banner.add(message, false)
    }

    function sendError(error) {
        banner.add(error, true)
    }

    function showPage(index) {
        corvaneHeader.pSearcher.clear()
        pCurrentMenuIndex = index
    }

    function showService(service) {
        pService = service
        showPage(Constants.cSERVICE_PAGE)
        if (service === Constants.cDROVELINK)
            drovelinkPage.pRun = true
    }

    width: Screen.width * 0.8
    height: Screen.height * 0.8
    minimumWidth: Constants.scaled(800)
    minimumHeight: Constants.scaled(640)
    visible: true
    title: Deployment.organisationName
    color: Constants.cBG_COLOR

    // Managers

    Item {
        anchors.fill: parent
        visible: window.pIsLogged

        StackLayout {
            anchors.fill: parent
            anchors.leftMargin: Constants.cMENU_WIDTH
            anchors.topMargin: Constants.cHEADER_HEIGHT
            currentIndex: window.pCurrentMenuIndex

            // The service's page
            Item {
                DrovelinkPage {
                    id: drovelinkPage

                    anchors.fill: parent
                    visible: window.pService === Constants.cDROVELINK
                }
            }

            // Transfers
            Item {}

            // Accounts
            Item {}

            // Settings
            Item {}
        }

        CorvaneHeader {
            id: corvaneHeader

            pTitle: qsTr("Search...")
            onGoToSettings: window.showPage(Constants.cSETTINGS_PAGE)
        }

        CorvaneMenu {
            id: corvaneMenu

            pService: serviceDrawer.allServices[window.pService]
            pCurrentIndex: window.pCurrentMenuIndex
            onServicesRequested: serviceDrawer.open()
            onPageChosen: index => window.showPage(index)
        }
    }

    CorvaneLoader {
        id: loader

        objectName: "loadingCover"
        visible: window.pIsLoading
    }

    MessageBanner {
        id: banner

        objectName: "banner"
    }

    // Dialogs, popups and drawers

    ServiceDrawer {
        id: serviceDrawer

        pOffersVelmo: window.pAccessLevel === Utils.cRW_ACCESS
        onServiceChosen: service => window.showService(service)
    }
}
