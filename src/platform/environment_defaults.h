// What the environment sets before it starts the program, for a program started by hand on
// Linux: the settings DATA (shipped data), EXEC (program folder), TEMP, DRAM (the user's own
// data) and the object's private data path (STEGBLECH_PRIVATE_DATAPATH).  The application
// number (STEGBLECH_APPLICATION) has no default: it names the variant the user wants.
//
// The data folder is the installed one (share/stegblech/data beside the installed program's
// bin folder) or, for a program run from its build folder, the source tree's data/.
#pragma once

// Sets every one of the settings above that is not set in the process environment (an empty
// value counts as set) to its default, so that every later reader sees it:
//   DATA    the data folder,
//   EXEC    its exec/ folder (the version files of the variants),
//   TEMP    $TMPDIR, else /tmp,
//   DRAM and STEGBLECH_PRIVATE_DATAPATH  $XDG_DATA_HOME/stegblech, else
//           $HOME/.local/share/stegblech, made when it does not exist yet.
// A default that cannot be had (no data folder, neither XDG_DATA_HOME nor HOME, a folder that
// cannot be made) is left unset.  Returns the number of settings supplied.
int Supply_Environment_Defaults(void);
// The data folder for the program file at executable_path: the installed folder beside it when
// that exists, else the source tree's data/ when that exists; null when neither does.  The text
// lives in a static buffer until the next call.
const char* Find_Data_Folder(const char* executable_path);
// The default private data path (see above, without making it); null without XDG_DATA_HOME
// and HOME.  Static buffer until the next call.
const char* Get_Default_Private_Datapath(void);
