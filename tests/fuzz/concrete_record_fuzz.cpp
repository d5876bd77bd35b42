// Fuzz target: the data-file records of concrete and reinforcing steel.  A record that reads holds
// a terminated name and finite reals, and writes a text that reads back to the same text.  Past
// the read, as the concrete is used: f_cd = alpha_cc f_ck / gamma_c (EN 1992-1-1 3.1.6) of every
// design situation is finite; a concrete of f_ck >= 0 has a finite f_ctm, f_ctk;0,05 and E; and
// as the grout of a compressed T-stub (EN 1993-1-8 6.2.5, f_ck in N/mm²) it gives a bearing
// strength whose resistance F_c,Rd = f_jd b_eff l_eff is positive and finite (for f_ck up to
// 10^9 kN/m²) whenever the input check passes.
#include <cmath>
#include <cstring>

#include "connections/connections.h"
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

void Use_Concrete(const ConcreteRecord& c) {
    for (int situation = 0; situation <= 4; ++situation)
        FUZZ_CHECK(std::isfinite(Calc_EC2_Concrete_Design_Strength(c.f_ck, situation)));
    if (c.f_ck >= 0.0) {
        FUZZ_CHECK(All_Finite({Calc_Concrete_F_ctm(c.f_ck, c.density), Calc_Concrete_F_ctk005(c.f_ck, c.density),
                               Calc_Concrete_E_Modulus(c.f_ck), Calc_Concrete_E_cm_EC2(c.f_ck)}));
    }
    PartialFactorSet factors = {};
    factors.mode = 1;
    Refresh_Partial_Factor_Set(&factors);
    CompressedTStubRecord t;
    Set_Compressed_TStub_Defaults(&t);
    t.fck = c.f_ck / 1000.0;
    t.compressionForce = 500000.0;
    Link_Compressed_TStub_Record(&t, 0, 1, &factors);
    FILE* list = std::tmpfile();
    if (list == nullptr) std::abort();
    const bool input_ok = Check_Compressed_TStub_Input(&t, nullptr, 0, 0) == 0;
    Check_Compressed_TStub(&t, list, 3);
    std::fclose(list);
    if (input_ok) {
        FUZZ_CHECK(!std::isnan(t.resistance) && t.resistance > 0.0 && std::isfinite(t.cMax));
        FUZZ_CHECK(c.f_ck > 1e9 || std::isfinite(t.resistance));
    }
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
    Fuzz_Start_Input();
    ConcreteRecord c;
    ReinforcingSteelRecord s;
    FILE* f = Fuzz_Stream(data, size);
    int result = Read(f, &c, &s);
    std::fclose(f);
    if (result != 0) return 0;
    FUZZ_CHECK(std::memchr(c.name, '\0', sizeof c.name) != nullptr);
    FUZZ_CHECK(std::memchr(s.name, '\0', sizeof s.name) != nullptr);
    FUZZ_CHECK(All_Finite({c.f_ck, c.alpha, c.eps_c2, c.eps_c2u, c.n, c.density, c.E, s.f_yk, s.f_tk, s.eps_uk, s.E_s}));
    const std::string text = Written(&c, &s);
    ConcreteRecord c2;
    ReinforcingSteelRecord s2;
    FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* g) { return Read(g, &c2, &s2); }) == 0);
    FUZZ_CHECK(Written(&c2, &s2) == text);
    Use_Concrete(c);
    return 0;
}
