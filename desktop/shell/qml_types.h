#pragma once

/// Makes the managers, their rows and the deployment's addresses known to the pages.
void registerQmlTypes();
