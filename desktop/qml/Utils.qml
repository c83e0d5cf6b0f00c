pragma Singleton
import QtQuick

// The enumerations of shell/utils.h for the pages; a test holds the two against each other.
QtObject {
    // Constants
    readonly property int cPAGE_LIMIT: 30

    // RootTypes
    readonly property int cLINK_ROOT: -1
    readonly property int cSECRETS_ROOT: -2
    readonly property int cSHARED_DRIVES_ROOT: -3
    readonly property int cLOCAL_DRIVE_ROOT: -4
    readonly property int cCLOUD_ROOT: 0
    readonly property int cBACKUP_ROOT: 1
    readonly property int cRUBBISH_ROOT: 2
    readonly property int cREGISTER_ROOT: 3
    readonly property int cSHARED_ROOT: 4
    readonly property int cCONTACT_ROOT: 7

    // NodeTypes
    readonly property int cSECRET: 6
    readonly property int cSHARED_DRIVE: 8
    readonly property int cFILE: 20
    readonly property int cFOLDER: 21
    readonly property int cDEVICE: 40
    readonly property int cBACKUP: 41
    readonly property int cSNAPSHOT: 42
    readonly property int cINBOX: 43
    readonly property int cRECORD: 44
    readonly property int cCONTACT: 46
    readonly property int cOUTBOX: 47
    readonly property int cSHARE: 45

    // SharedDriveTypes
    readonly property int cSD_INTERNAL: 0
    readonly property int cSD_EXTERNAL: 1
    readonly property int cSD_ARCHIVED: 2

    // SortTypes
    readonly property int cSORT_ALPHABETICAL: 3
    readonly property int cSORT_ALPHABETICAL_R: -3
    readonly property int cSORT_CREATION_TIME: 4
    readonly property int cSORT_CREATION_TIME_R: -4
    readonly property int cSORT_MODIFICATION_TIME: 5
    readonly property int cSORT_MODIFICATION_TIME_R: -5
    readonly property int cSORT_SIZE: 6
    readonly property int cSORT_SIZE_R: -6
    readonly property int cSORT_NATURAL: 2
    readonly property int cSORT_NATURAL_R: -2

    // TransferTypes
    readonly property int cALL_TRANSFERS: -1
    readonly property int cUPLOAD_TRANSFER: 26
    readonly property int cDOWNLOAD_TRANSFER: 27
    readonly property int cBACKUP_TRANSFER: 30
    readonly property int cUPLOAD_TO_RECORD_TRANSFER: 70

    // TransferStatus
    readonly property int cSTARTING: 0
    readonly property int cQUEUED: 1
    readonly property int cRETRYING: 2
    readonly property int cACTIVE: 3
    readonly property int cFINISHED: 4

    // BackupStatus
    readonly property int cBLOCKED: -1
    readonly property int cEXTERNAL: -2
    readonly property int cENABLED: 0
    readonly property int cDISABLED: 1
    readonly property int cPENDING: 2

    // ErrorTypes
    readonly property int cE_SUCCESS: 0
    readonly property int cE_NOTFOUND: 1
    readonly property int cE_FORBIDDEN: 2
    readonly property int cE_SESSION: 3
    readonly property int cE_CRYPTO: 4
    readonly property int cE_PARAMETERS: 5
    readonly property int cE_EXPIRED: 6
    readonly property int cE_DUPLICATE: 7
    readonly property int cE_BUSY: 8
    readonly property int cE_UNKNOWN: 9
    readonly property int cE_FAST: 10
    readonly property int cE_TEMPORARY: 11
    readonly property int cE_MANY: 12
    readonly property int cE_QUOTA: 13
    readonly property int cE_TAKEDOWN: 14
    readonly property int cE_RANGE: 15
    readonly property int cE_CANCELLED: 16
    readonly property int cE_LOOP: 17
    readonly property int cE_IO: 18
    readonly property int cE_INVOICING: 19
    readonly property int cE_COUPON: 20
    readonly property int cE_INCOMPLETE: 21

    // AccessTypes
    readonly property int cRW_ACCESS: 0
    readonly property int cRO_ACCESS: 1

    // TagTypes
    readonly property int cTAG_UNSET: 0
    readonly property int cTAG_PERSONAL: 1
    readonly property int cTAG_PUBLIC: 2
    readonly property int cTAG_GENERAL: 3
    readonly property int cTAG_CONFIDENTIAL: 4
    readonly property int cTAG_HIGHLY_CONFIDENTIAL: 5

    // SyncActions
    readonly property int cSYNC_ADD: 1
    readonly property int cSYNC_DELETE: 2
    readonly property int cSYNC_MODIFY: 3
    readonly property int cSYNC_MOVED: 4

    // SyncStatus
    readonly property int cUNSYNC: 0
    readonly property int cSYNCED: 1
    readonly property int cSYNC_ERROR: 2
    readonly property int cSYNCING: 3

    // WatchTypes
    readonly property int cUNWATCHED: 0
    readonly property int cWATCHED_FOLDER: 1
    readonly property int cWATCHED_NODE: 2
    readonly property int cSYNCED_FOLDER: 3
    readonly property int cSYNCED_NODE: 4

    // LangTypes
    readonly property int cENG: 0
    readonly property int cESP: 1

    // ActionMode
    readonly property int cACTION_NONE: 0
    readonly property int cACTION_START: 1
    readonly property int cACTION_PROGRESS: 2
    readonly property int cACTION_FINISH: 3
    readonly property int cACTION_ERROR: 4

    // EncryptionType
    readonly property int cAES_128: 2
    readonly property int cAES_256: 0

    // PaymentType
    readonly property int cUNSET_PAYMENT: 0
    readonly property int cCREDIT_CARD: 1
    readonly property int cBANK_TRANSFER: 4
    readonly property int cDIRECT_DEBIT: 3
    readonly property int cRESELLER_CODE: 2

    // LogCommandType
    readonly property int cLC_UNDEFINED: 0
    readonly property int cDOWM: 1
    readonly property int cRENM: 2
    readonly property int cDENM: 3
    readonly property int cMONM: 4

    // RecordStatus
    readonly property int cUNREAD: 0
    readonly property int cREAD: 1

    // CronParts
    readonly property int cCRON_SECOND: 0
    readonly property int cCRON_MINUTE: 1
    readonly property int cCRON_HOUR: 2
    readonly property int cCRON_DAY: 3
    readonly property int cCRON_MONTH: 4
    readonly property int cCRON_WEEKDAY: 5

    // Subscriptions
    readonly property int cSP_NONE: 0
    readonly property int cSP_MONTHLY: 1
    readonly property int cSP_YEARLY: 2
}
