#include "action/action_processor_directory.h"

// A family of actions is one file, which keeps its processors to itself and defines one of these functions.
namespace corvane {

// The SDK itself
void addEngineActions(ActionProcessorDirectory&);
void addUtilityActions(ActionProcessorDirectory&);
void addUpdateAction(ActionProcessorDirectory&);

// Accounts and billing
void addSessionActions(ActionProcessorDirectory&);
void addSignUpActions(ActionProcessorDirectory&);
void addAccountActions(ActionProcessorDirectory&);
void addBillingActions(ActionProcessorDirectory&);

// The drive
void addBrowseActions(ActionProcessorDirectory&);
void addNodeEditActions(ActionProcessorDirectory&);
void addNodeMoveActions(ActionProcessorDirectory&);

// Transfers
void addTransferActions(ActionProcessorDirectory&);
void addDownloadZipAction(ActionProcessorDirectory&);
void addStreamAction(ActionProcessorDirectory&);
void addTransferListActions(ActionProcessorDirectory&);
void addMetadataActions(ActionProcessorDirectory&);

// Sharing
void addContactActions(ActionProcessorDirectory&);
void addLinkActions(ActionProcessorDirectory&);
void addLinkSessionActions(ActionProcessorDirectory&);
void addSecretActions(ActionProcessorDirectory&);
void addSharedDriveActions(ActionProcessorDirectory&);

// Mail
void addInboxActions(ActionProcessorDirectory&);
void addDraftActions(ActionProcessorDirectory&);
void addRecordActions(ActionProcessorDirectory&);

// Backups
void addBackupRunAction(ActionProcessorDirectory&);
void addDeviceActions(ActionProcessorDirectory&);
void addBackupEditActions(ActionProcessorDirectory&);
void addBackupQueryActions(ActionProcessorDirectory&);

void addAllActions(ActionProcessorDirectory& directory) {
    // The SDK itself
    addEngineActions(directory);
    addUtilityActions(directory);
    addUpdateAction(directory);

    // Accounts and billing
    addSessionActions(directory);
    addSignUpActions(directory);
    addAccountActions(directory);
    addBillingActions(directory);

    // The drive
    addBrowseActions(directory);
    addNodeEditActions(directory);
    addNodeMoveActions(directory);

    // Transfers
    addTransferActions(directory);
    addDownloadZipAction(directory);
    addStreamAction(directory);
    addTransferListActions(directory);
    addMetadataActions(directory);

    // Sharing
    addContactActions(directory);
    addLinkActions(directory);
    addLinkSessionActions(directory);
    addSecretActions(directory);
    addSharedDriveActions(directory);

    // Mail
    addInboxActions(directory);
    addDraftActions(directory);
    addRecordActions(directory);

    // Backups
    addBackupRunAction(directory);
    addDeviceActions(directory);
    addBackupEditActions(directory);
    addBackupQueryActions(directory);
}

} // namespace corvane
