#pragma once

class Manager;

/// Keeps the thumbnails and previews of a secret space from outlasting it in the picture cache.
namespace secretPictures {

/// Call before a space is opened. The mark is a file, so that it survives a crash.
void markCache();

/// Once a space is closed or deleted: removes the pictures of the nodes that the session no longer knows.
void removeUnknown(Manager& manager);

/// Where no session can be asked: empties the cache if it is marked.
void emptyMarkedCache();

} // namespace secretPictures
