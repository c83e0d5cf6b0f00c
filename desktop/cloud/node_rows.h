#pragma once

#include "cloud/cloud_rows.h"
#include "corvane/node_data.h"

/// The row that stands for a node. A root gets its translated name.
ChildType toRow(const corvane::NodeData& node, qsizetype idx = 0);

/// The row of a view that is no node, such as the list of shared drives.
ChildType pseudoRootRow(int type, const QString& name);

/// The folder that shows a node: its parent, or the drive that a shared drive is nested in.
corvane::Handle shownParentOf(const corvane::NodeData& node);

QStringList handlesOf(const corvane::NodeList& nodes);

/// Whether the program keeps this node for itself, so that no listing shows it.
bool isInternal(const corvane::NodeData& node);
