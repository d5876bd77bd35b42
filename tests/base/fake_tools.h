// Stand-ins for the environment's tools in the tests: small shell scripts placed under the names
// of the tools in a program folder that EXEC names, with TEMP pointing at a folder of the test.
// Each script writes its arguments, one per line, into $TEMP/<tool>.args.
#pragma once

#include <sys/stat.h>

#include <string>

#include "scoped_env.h"
#include "test_support.h"

// Writes the script "#!/bin/sh", a line that keeps the arguments, then body, executable.
inline void Write_Fake_Tool(const TempFolder& exec, const std::string& name, const std::string& body) {
    const std::string path = exec.file(name);
    Write_File(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TEMP/" + name + ".args\"\n" + body + "\n");
    chmod(path.c_str(), 0755);
}

// Program and temporary folder of one test, named by EXEC and TEMP while it lives.
struct FakeEnvironment {
    TempFolder exec;
    TempFolder temp;
    ScopedEnvironment exec_setting{"EXEC", exec.path()};
    ScopedEnvironment temp_setting{"TEMP", temp.path()};

    // The arguments a tool was started with (one per line, without the program), "" when it did
    // not run.
    std::string Arguments_Of(const std::string& tool) const { return Read_File(temp.file(tool + ".args")); }
};
