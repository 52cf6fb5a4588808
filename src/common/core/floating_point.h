#pragma once

// Floating-point faults during a calculation. Hardware traps stay off for the whole run (Qt and the
// OpenGL driver do not tolerate them). Instead a calculation clears the status flags when it starts
// and asks, wherever it would have had to stop, whether an invalid operation or a division by zero
// happened since; it then records the fault as its calculation error.

// Clears the invalid-operation and division-by-zero flags; called when a calculation starts.
void ClearFloatingPointFaults();

// True when an invalid operation or a division by zero happened since the flags were last cleared.
bool FloatingPointFaultRaised();
