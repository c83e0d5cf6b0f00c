#pragma once

namespace corvane {

/// What a ZIP operation answers. Plain numbers, since an open answers a handle in their place.
struct ZipResult {
    enum : int {
        Success = 0,
        NoArchive = -1,   ///< It is not open, or could not be created or closed.
        InvalidName = -2, ///< Empty or too long.
        Abandoned = -2,   ///< Aborted, or given up after a failed write.
        HeaderFailed = -7,
        CompressorUnavailable = -9,
        DataFailed = -12,
        DescriptorFailed = -14,
    };
};

} // namespace corvane
