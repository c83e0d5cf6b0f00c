#pragma once

#include "shell/utils.h"

#include <QVariant>

/// What a page shows of a list: its `total`, and the `rows` of `page`, which becomes the last one if it lies
/// beyond.
inline QVariantMap pageOfRows(int total, int page, const std::function<QVariant(int position)>& rowAt) {
    page = std::clamp(page, 0, std::max(0, total - 1) / Utils::PAGE_LIMIT);
    QVariantList rows;
    const int first = page * Utils::PAGE_LIMIT;
    for (int position = first; position < std::min<int>(first + Utils::PAGE_LIMIT, total); ++position)
        rows << rowAt(position);
    return {{"total", total}, {"page", page}, {"rows", rows}};
}
