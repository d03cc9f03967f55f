#pragma once

// Includes that today tie folders into cycles: the main window's folder and
// the folders of its dialogs, its viewer and its start-up reach each other.
// They are listed one by one so that the knot can only shrink: an include between these folders that is not listed
// here fails the layering test, and so does a line here whose include is gone
// or no longer closes a cycle. Whoever unties an include deletes its line;
// once the list is empty no folder cycle is allowed at all.

#include <vector>

struct KnownKnot
{
    const char *from; // folder of the including file
    const char *to; // folder of the included header
    const char *file;
    const char *header;
};

inline const std::vector<KnownKnot> knownKnots = {
};
