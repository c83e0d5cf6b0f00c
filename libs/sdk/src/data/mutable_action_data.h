#pragma once

#include "corvane/action_data.h"

namespace corvane {

/// An action as the SDK sees it: the setters of the slots that clients read, and the slots they never see.
/// Its creator fills it; from then on only the main loop writes to it.
class MutableActionData : public ActionData {
public:
    explicit MutableActionData(ActionType type);
    ~MutableActionData() override;

    void setSequenceNumber(int32_t given) { sequenceNumber.set(given); }
    void setId(int32_t given) { id.set(given); }
    void setProcessed() { processed.set(true); }
    void setFinished() { finished.set(true); }
    void setError(Error given) { error.set(given); }

    void setEmail(OptionalText given) { email.set(std::move(given)); }
    void setPassword(OptionalText given) { password.set(std::move(given)); }
    void setText(OptionalText given) { text.set(std::move(given)); }
    void setSession(OptionalText given) { session.set(std::move(given)); }
    void setName(OptionalText given) { name.set(std::move(given)); }
    void setLastName(OptionalText given) { lastName.set(std::move(given)); }
    void setLink(OptionalText given) { link.set(std::move(given)); }
    void setFileName(std::string given) { fileName.set(std::move(given)); }

    void setNumber(int32_t given) { number.set(given); }
    void setNumber2(int32_t given) { number2.set(given); }
    void setNumber3(int32_t given) { number3.set(given); }
    void setTotalBytes(uint64_t given) { totalBytes.set(given); }
    void setTransferredBytes(uint64_t given) { transferredBytes.set(given); }

    // Each of these sets both the handle and its text.
    void setAccountHandle(Handle given) { accountHandle.set(given); }
    void setUserHandle(Handle given) { userHandle.set(given); }
    void setNodeHandle(Handle given) { nodeHandle.set(given); }
    void setParentHandle(Handle given) { parentHandle.set(given); }
    void setAccountHandleText(std::string given) { accountHandle.setText(std::move(given)); }
    void setUserHandleText(std::string given) { userHandle.setText(std::move(given)); }
    void setNodeHandleText(std::string given) { nodeHandle.setText(std::move(given)); }
    void setParentHandleText(std::string given) { parentHandle.setText(std::move(given)); }

    void setNode(NodePtr given) { node.set(std::move(given)); }
    void setTransfer(std::shared_ptr<TransferData> given) { transfer.set(std::move(given)); }
    void setPaymentInfo(std::shared_ptr<PaymentInfoData> given) { paymentInfo.set(std::move(given)); }
    void setAccountInfo(std::shared_ptr<AccountInfoData> given) { accountInfo.set(std::move(given)); }
    void setUserInfo(std::shared_ptr<UserInfoData> given) { userInfo.set(std::move(given)); }
    void setInvoicingInfo(std::shared_ptr<InvoicingInfoData> given) { invoicingInfo.set(std::move(given)); }
    void setBalancesInfo(std::shared_ptr<BalancesInfoData> given) { balancesInfo.set(std::move(given)); }
    void setCoupon(std::shared_ptr<CouponInfoData> given) { coupon.set(std::move(given)); }

    // A client may be reading a stored list: replace it, do not change it in place.
    void setNodes(NodeListPtr given) { nodes.set(std::move(given)); }
    void setList(std::shared_ptr<std::vector<int64_t>> given) { list.set(std::move(given)); }
    void setList2(std::shared_ptr<std::vector<std::string>> given) { list2.set(std::move(given)); }
    void setList3(SharedList<TransferData> given) { list3.set(std::move(given)); }
    void setActions(SharedList<ActionData> given) { actions.set(std::move(given)); }
    void setSubscriptions(SharedList<SubscriptionInfoData> given) { subscriptions.set(std::move(given)); }
    void setLoginSessions(SharedList<SessionInfoData> given) { loginSessions.set(std::move(given)); }
    void setLogoutSessions(SharedList<SessionInfoData> given) { logoutSessions.set(std::move(given)); }
    void setCoupons(SharedList<CouponInfoData> given) { coupons.set(std::move(given)); }
    void setPermissions(SharedList<PermissionInfoData> given) { permissions.set(std::move(given)); }
    void setAccountUsers(SharedList<PermissionInfoData> given) { accountUsers.set(std::move(given)); }
    void setCommandsLog(SharedList<CommandLogData> given) { commandsLog.set(std::move(given)); }

    using ActionData::getStreamData;
    Bytes& getStreamData() { return streamData; }

    // The slots from here on are the main loop's alone, and have no lock.
    const OptionalBytes& getLinkKey() const { return linkKey; }
    const OptionalBytes& getEncryptedKey() const { return encryptedKey; }
    const OptionalBytes& getAttributes() const { return attributes; }
    const OptionalBytes& getExtraData() const { return extraData; }
    const OptionalBytes& getPrivateKey() const { return privateKey; }
    const OptionalBytes& getPublicKey() const { return publicKey; }
    const OptionalBytes& getPasswordKey() const { return passwordKey; }
    const OptionalBytes& getAuth() const { return auth; }
    const OptionalBytes& getMetadata() const { return metadata; }

    void setLinkKey(OptionalBytes given) { linkKey = std::move(given); }
    void setEncryptedKey(OptionalBytes given) { encryptedKey = std::move(given); }
    void setAttributes(OptionalBytes given) { attributes = std::move(given); }
    void setExtraData(OptionalBytes given) { extraData = std::move(given); }
    void setPrivateKey(OptionalBytes given) { privateKey = std::move(given); }
    void setPublicKey(OptionalBytes given) { publicKey = std::move(given); }
    void setPasswordKey(OptionalBytes given) { passwordKey = std::move(given); }
    void setAuth(OptionalBytes given) { auth = std::move(given); }
    void setMetadata(OptionalBytes given) { metadata = std::move(given); }

    uint64_t getStartOffset() const { return startOffset; }
    void setStartOffset(uint64_t given) { startOffset = given; }
    uint64_t getValue() const { return value; }
    void setValue(uint64_t given) { value = given; }
    uint32_t getCrypto() const { return crypto; }
    void setCrypto(uint32_t given) { crypto = given; }
    uint64_t getSize() const { return size; }
    void setSize(uint64_t given) { size = given; }

    /// A further listener for the finish of a BACKUP action. Not owned.
    ActionListener* getOwnerListener() const { return ownerListener; }
    void setOwnerListener(ActionListener* given) { ownerListener = given; }

private:
    OptionalBytes linkKey, encryptedKey, attributes, extraData, privateKey, publicKey, passwordKey, auth,
        metadata;
    uint64_t startOffset = 0;
    uint64_t value = 0;
    uint32_t crypto = 0;
    uint64_t size = 0;
    ActionListener* ownerListener = nullptr;
};

} // namespace corvane
