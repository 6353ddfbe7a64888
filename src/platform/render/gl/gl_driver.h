#pragma once

// Mesa keeps tables in its globals, and the leak checker takes them for leaks once the driver is unloaded
// with the last context. Called while there is one, this keeps the driver in memory; no report has to be
// suppressed.
void KeepGlDriverLoaded();
