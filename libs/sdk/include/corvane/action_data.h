#pragma once

#include "corvane/action_type.h"
#include "corvane/error.h"
#include "corvane/guarded.h"
#include "corvane/types.h"

namespace corvane {

/// One operation: its parameters, its progress and its results. The slots are general; the facade says what
/// they mean for each type of action.
///
/// Any thread may read an action while it runs: every getter but `getStreamData` returns a copy of its slot.
class ActionData {
public:
    explicit ActionData(ActionType type);
    virtual ~ActionData();

    ActionType getType() const { return type; }
    std::string_view getTypeName() const { return getActionTypeName(type); }

    /// Given when a client's call creates the action; 0 for the actions that the SDK starts itself.
    int32_t getSequenceNumber() const { return sequenceNumber.get(); }

    /// Given when the action is handed to execution. It is the tag of a transfer action.
    int32_t getId() const { return id.get(); }

    bool isProcessed() const { return processed.get(); }
    bool isFinished() const { return finished.get(); }

    Error getError() const { return error.get(); }
    Error::Code getErrorCode() const { return getError().getCode(); }
    std::string getErrorMessage() const { return getError().getMessage(); }

    OptionalText getEmail() const { return email.get(); }
    OptionalText getPassword() const { return password.get(); }
    OptionalText getText() const { return text.get(); }
    OptionalText getSession() const { return session.get(); }
    OptionalText getName() const { return name.get(); }
    OptionalText getLastName() const { return lastName.get(); }
    OptionalText getLink() const { return link.get(); }

    // The same texts, empty where they are absent.
    std::string getEmailString() const { return email.get().value_or(""); }
    std::string getPasswordString() const { return password.get().value_or(""); }
    std::string getTextString() const { return text.get().value_or(""); }
    std::string getSessionString() const { return session.get().value_or(""); }
    std::string getNameString() const { return name.get().value_or(""); }
    std::string getLastNameString() const { return lastName.get().value_or(""); }
    std::string getLinkString() const { return link.get().value_or(""); }
    std::string getFileName() const { return fileName.get(); }

    int32_t getNumber() const { return number.get(); }
    int32_t getNumber2() const { return number2.get(); }
    int32_t getNumber3() const { return number3.get(); }
    uint64_t getTotalBytes() const { return totalBytes.get(); }
    uint64_t getTransferredBytes() const { return transferredBytes.get(); }

    Handle getAccountHandle() const { return accountHandle.value.get(); }
    Handle getUserHandle() const { return userHandle.value.get(); }
    Handle getNodeHandle() const { return nodeHandle.value.get(); }
    Handle getParentHandle() const { return parentHandle.value.get(); }
    Handle getHandle() const { return getNodeHandle(); }

    // Empty until the handle is set, if only to 0.
    std::string getAccountHandleText() const { return accountHandle.text.get(); }
    std::string getUserHandleText() const { return userHandle.text.get(); }
    std::string getNodeHandleText() const { return nodeHandle.text.get(); }
    std::string getParentHandleText() const { return parentHandle.text.get(); }

    // Null where the action has none. The transfer is the one that the latest progress report is about.
    NodePtr getNode() const { return node.get(); }
    std::shared_ptr<TransferData> getTransfer() const { return transfer.get(); }
    std::shared_ptr<PaymentInfoData> getPaymentInfo() const { return paymentInfo.get(); }
    std::shared_ptr<AccountInfoData> getAccountInfo() const { return accountInfo.get(); }
    std::shared_ptr<UserInfoData> getUserInfo() const { return userInfo.get(); }
    std::shared_ptr<InvoicingInfoData> getInvoicingInfo() const { return invoicingInfo.get(); }
    std::shared_ptr<BalancesInfoData> getBalancesInfo() const { return balancesInfo.get(); }
    std::shared_ptr<CouponInfoData> getCoupon() const { return coupon.get(); }

    // Never null: a slot without a list gives a new empty one, which the action does not keep.
    NodeListPtr getNodes() const { return listOrEmpty(nodes.get()); }
    std::shared_ptr<std::vector<int64_t>> getList() const { return listOrEmpty(list.get()); }
    std::shared_ptr<std::vector<std::string>> getList2() const { return listOrEmpty(list2.get()); }
    SharedList<TransferData> getList3() const { return listOrEmpty(list3.get()); }
    SharedList<ActionData> getActions() const { return listOrEmpty(actions.get()); }
    SharedList<SubscriptionInfoData> getSubscriptions() const { return listOrEmpty(subscriptions.get()); }
    SharedList<SessionInfoData> getLoginSessions() const { return listOrEmpty(loginSessions.get()); }
    SharedList<SessionInfoData> getLogoutSessions() const { return listOrEmpty(logoutSessions.get()); }
    SharedList<CouponInfoData> getCoupons() const { return listOrEmpty(coupons.get()); }
    SharedList<PermissionInfoData> getPermissions() const { return listOrEmpty(permissions.get()); }
    SharedList<PermissionInfoData> getAccountUsers() const { return listOrEmpty(accountUsers.get()); }
    SharedList<CommandLogData> getCommandsLog() const { return listOrEmpty(commandsLog.get()); }

    /// The bytes that a STREAM action received. Read them once it has finished.
    const Bytes& getStreamData() const { return streamData; }

private:
    friend class MutableActionData;

    struct HandleSlot {
        Guarded<Handle> value;
        Guarded<std::string> text;

        void set(Handle handle);
        void setText(std::string handleText);
    };

    const ActionType type;
    Guarded<int32_t> sequenceNumber, id;
    Guarded<bool> processed, finished;
    Guarded<Error> error;
    Guarded<OptionalText> email, password, text, session, name, lastName, link;
    Guarded<std::string> fileName;
    Guarded<int32_t> number, number2, number3;
    Guarded<uint64_t> totalBytes, transferredBytes;
    HandleSlot accountHandle, userHandle, nodeHandle, parentHandle;
    Guarded<NodePtr> node;
    Guarded<std::shared_ptr<TransferData>> transfer;
    Guarded<std::shared_ptr<PaymentInfoData>> paymentInfo;
    Guarded<std::shared_ptr<AccountInfoData>> accountInfo;
    Guarded<std::shared_ptr<UserInfoData>> userInfo;
    Guarded<std::shared_ptr<InvoicingInfoData>> invoicingInfo;
    Guarded<std::shared_ptr<BalancesInfoData>> balancesInfo;
    Guarded<std::shared_ptr<CouponInfoData>> coupon;
    Guarded<NodeListPtr> nodes;
    Guarded<std::shared_ptr<std::vector<int64_t>>> list;
    Guarded<std::shared_ptr<std::vector<std::string>>> list2;
    Guarded<SharedList<TransferData>> list3;
    Guarded<SharedList<ActionData>> actions;
    Guarded<SharedList<SubscriptionInfoData>> subscriptions;
    Guarded<SharedList<SessionInfoData>> loginSessions;
    Guarded<SharedList<SessionInfoData>> logoutSessions;
    Guarded<SharedList<CouponInfoData>> coupons;
    Guarded<SharedList<PermissionInfoData>> permissions;
    Guarded<SharedList<PermissionInfoData>> accountUsers;
    Guarded<SharedList<CommandLogData>> commandsLog;
    Bytes streamData;
};

} // namespace corvane
