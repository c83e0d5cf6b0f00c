#include "crypto/integrity.h"

#include "support/bytes.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using integrity::blockSize;

/// A file whose blocks all differ.
class Content {
public:
    explicit Content(std::size_t size) {
        const std::string pattern = noise(4099);
        while (text.size() < size)
            text += pattern;
        text.resize(size);
    }

    ByteView blockAt(std::uint64_t offset) const {
        return asBytes(std::string_view(text).substr(offset, blockSize));
    }

    FileSignature sign() const {
        FileSignature signature;
        signature.initialize(text.size());
        for (std::uint64_t offset = 0; offset < text.size(); offset += blockSize)
            EXPECT_TRUE(signature.addData(blockAt(offset)));
        return signature;
    }

    std::string text;
};

TEST(FileSignature, AgreesWithRdiffAndB2sum) {
    constexpr std::size_t headerSize = 12, entrySize = 36, weakSumSize = 4;
    const TempFolder folder;
    const auto b2sum = [&](const std::string& data) {
        return fromHex(textOf(outputOf({"b2sum", "-l", "256", folder.write("digests", data)})).substr(0, 64));
    };
    for (const std::uint64_t size : {1UL, blockSize, 2 * blockSize + 5, 32 * blockSize, 32 * blockSize + 1}) {
        SCOPED_TRACE(size);
        const Content content(size);
        const FileSignature signature = content.sign();
        const Bytes expected = outputOf({"rdiff", "-b", "1048576", "-S", "32", "-H", "blake2", "-R",
                                         "rabinkarp", "signature", folder.write("file", content.text), "-"});
        EXPECT_EQ(signature.getSignature(), expected);

        std::string digests;
        for (std::size_t entry = headerSize; entry < expected.size(); entry += entrySize)
            digests += textOf(ByteView(expected).subspan(entry + weakSumSize, integrity::digestSize));
        EXPECT_EQ(signature.getFullHash(), b2sum(digests));

        // Of 33 blocks, only the last but one is left out.
        if (size > 32 * blockSize)
            EXPECT_EQ(signature.getSparseHash(),
                      b2sum(digests.erase(31 * integrity::digestSize, integrity::digestSize)));
        else
            EXPECT_FALSE(signature.getSparseHash());
    }
}

TEST(FileSignature, DigestsInAnyOrderGiveTheSameHashes) {
    const Content content(33 * blockSize + 7);
    const auto digestOf = [&](std::uint64_t index) {
        return integrity::digestBlock(content.blockAt(index * blockSize));
    };
    FileSignature signature;
    signature.initialize(content.text.size());
    ASSERT_TRUE(signature.addData(content.blockAt(0)));
    for (std::uint64_t index = 33; index > 1; --index)
        ASSERT_TRUE(signature.addDigest(index, digestOf(index)));
    for (const std::uint64_t taken : {0, 5, 34})
        EXPECT_FALSE(signature.addDigest(taken, {}));
    EXPECT_FALSE(signature.getFullHash());

    ASSERT_TRUE(signature.addDigest(1, digestOf(1)));
    const FileSignature inOrder = content.sign();
    EXPECT_EQ(signature.getFullHash().value(), inOrder.getFullHash());
    EXPECT_EQ(signature.getSparseHash().value(), inOrder.getSparseHash());
    EXPECT_FALSE(signature.getSignature());
}

TEST(FileSignature, RefusedBlocksAndEarlierAttemptsLeaveNoTrace) {
    const Content content(blockSize + 2);
    FileSignature signature;
    EXPECT_FALSE(signature.addData(content.blockAt(0)));
    signature.initialize(5 * blockSize);
    signature.addData(content.blockAt(1));

    signature.initialize(content.text.size());
    EXPECT_FALSE(signature.addData(Bytes(blockSize + 1)));
    EXPECT_FALSE(signature.addData(Bytes(blockSize - 1)));
    EXPECT_TRUE(signature.addData(content.blockAt(0)));
    EXPECT_FALSE(signature.addData(Bytes(3)));
    EXPECT_FALSE(signature.getSignature());
    EXPECT_TRUE(signature.addData(content.blockAt(blockSize)));
    EXPECT_FALSE(signature.addData(Bytes(2)));
    EXPECT_EQ(signature.getSignature().value(), content.sign().getSignature());

    signature.reset();
    EXPECT_FALSE(signature.isComplete());
}

TEST(FileSignature, AnEmptyFileIsCompleteAndHasNoHashes) {
    FileSignature signature;
    signature.initialize(0);
    EXPECT_TRUE(signature.addData({}));
    EXPECT_TRUE(signature.isComplete());
    EXPECT_FALSE(signature.getSignature() || signature.getFullHash() || signature.getSparseHash());
}

TEST(SparseHash, ReadsOnlyTheChosenBlocks) {
    EXPECT_THAT(integrity::sparseBlocks(100 * blockSize),
                testing::ElementsAreArray({0,  3,  6,  9,  12, 15, 19, 22, 25, 28, 31, 35, 38, 41, 44, 47,
                                           51, 54, 57, 60, 63, 67, 70, 73, 76, 79, 83, 86, 89, 92, 95, 99}));

    const Content content(40 * blockSize + 1);
    SparseHash hash;
    hash.initialize(content.text.size());
    int reads = 0;
    for (std::uint64_t offset = 0; offset < content.text.size(); ++reads) {
        EXPECT_FALSE(hash.getSparseHash());
        offset = hash.addData(content.blockAt(offset));
    }
    EXPECT_EQ(reads, 32);
    EXPECT_EQ(hash.getSparseHash().value(), content.sign().getSparseHash());

    hash.initialize(32 * blockSize);
    EXPECT_EQ(hash.addData(content.blockAt(0)), 32 * blockSize);
    EXPECT_FALSE(hash.getSparseHash());
}

} // namespace
} // namespace corvane::test
