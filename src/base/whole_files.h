// Files written whole or not at all: the new text goes to a file beside the target, which takes
// the target's place only when every byte was written and the file closed.  A failed write (a
// full disk, a missing folder) leaves the target as it was.
#pragma once

#include <cstdio>
#include <functional>

// Opens a new file beside path, lets write fill it (write returns 0 on success) and puts it in
// path's place; an existing file's permissions carry over.  1 on success; 0 when the file cannot
// be made, write or the close fails, or the rename fails - path is then unchanged and the new
// file removed.
int Write_Whole_File(const char* path, const std::function<int(FILE*)>& write);
