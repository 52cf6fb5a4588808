#pragma once

// Registers every persistent class of the system, in subsystem order, by calling each folder's own
// Register...Classes(). It sits above every subsystem so that none of them, core included, has to know
// the ones above it. Safe to call more than once: only the first call registers.
void RegisterAllClasses();
