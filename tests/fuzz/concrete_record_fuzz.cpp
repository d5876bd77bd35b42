// Fuzz target: the data-file records of concrete and reinforcing steel.  A record that reads holds
// a terminated name and writes a text that reads back to the same text.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"

namespace {

std::string Written(const ConcreteRecord* c, const ReinforcingSteelRecord* s) {
    return Fuzz_Written_Text([&](FILE* f) {
        Open_DataFile_Write(f, 1.0);
        int bad = Write_Concrete_Record(c) | Write_Reinforcing_Steel_Record(s);
        Reset_DataFile_State();
        return bad;
    });
}

int Read(FILE* f, ConcreteRecord* c, ReinforcingSteelRecord* s) {
    std::memset(c, 0, sizeof *c);
    std::memset(s, 0, sizeof *s);
    int result = Open_DataFile_Read(f, 1.0) == 0 && Read_Concrete_Record(c) == 0 && Read_Reinforcing_Steel_Record(s) == 0
                     ? 0
                     : 1;
    Reset_DataFile_State();
    return result;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    ConcreteRecord c;
    ReinforcingSteelRecord s;
    std::memset(&c, 0, sizeof c);
    std::memset(&s, 0, sizeof s);
    std::vector<std::string> seeds;
    Set_Concrete_Class(&c, 3, 0, 2200);
    Set_Reinforcing_Steel_Grade_EC2(&s, 0);
    seeds.push_back(Written(&c, &s));
    Set_Concrete_Class(&c, 6, 1, 1600);
    Set_DIN1045_Steel_as_Grade(&s, 1);
    seeds.push_back(Written(&c, &s));
    seeds.push_back(" 1 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 0 1800 0\n 1 B500A 5e5 5.25e5 0.025 2e8 0\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ConcreteRecord c;
    ReinforcingSteelRecord s;
    FILE* f = Fuzz_Stream(data, size);
    int result = Read(f, &c, &s);
    std::fclose(f);
    if (result != 0) return 0;
    FUZZ_CHECK(std::memchr(c.name, '\0', sizeof c.name) != nullptr);
    FUZZ_CHECK(std::memchr(s.name, '\0', sizeof s.name) != nullptr);
    const std::string text = Written(&c, &s);
    ConcreteRecord c2;
    ReinforcingSteelRecord s2;
    FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* g) { return Read(g, &c2, &s2); }) == 0);
    FUZZ_CHECK(Written(&c2, &s2) == text);
    return 0;
}
