// Adapters between the method table of the cross-section check and the plastic methods of this
// folder.  No state: each adapter converts its arguments, calls the method and copies the
// result back.
#include "section_checks/section_check_methods.h"

#include <cstddef>
#include <cstring>

namespace {

// A method's result is its flags word followed by n doubles without gaps; the copy keeps those
// doubles in the same order.
template <typename R>
constexpr bool Doubles_Follow_Flags(std::size_t n) {
    // Equality of the sizes rules out padding and extra members: the flags word with its alignment
    // takes one double's room, and n doubles follow it.
    return sizeof(R) == sizeof(double) * (n + 1) && offsetof(R, flags) == 0;
}
// The counts must follow the records. A field added to TSVResult makes it larger than 39 doubles
// and stops the build here, before the raw copies below can shift values.
static_assert(Doubles_Follow_Flags<TSVResult>(38) && offsetof(TSVResult, V_o) == sizeof(double));
static_assert(Doubles_Follow_Flags<TSVExResult>(18) && offsetof(TSVExResult, f_pl) == sizeof(double));
static_assert(Doubles_Follow_Flags<PLOResult>(19) && offsetof(PLOResult, lambda_tau) == sizeof(double));
// TSVResult is the longest of the three, so room for its 38 values is enough for each memcpy
// below.
static_assert(PLASTIC_RESULT_VALUES >= 38);

template <typename R>
PlasticResultCopy To_Copy(const R& result) {
    // The count comes from the record size: 39 doubles' room less one for the flags gives 38
    // values.
    constexpr std::size_t n = (sizeof(R) - sizeof(double)) / sizeof(double);
    // Starting from zeros leaves the values behind the n-th at 0 for the shorter records, such as
    // entries 18 and up for TSVExResult.
    PlasticResultCopy copy{};
    copy.flags = result.flags;
    std::memcpy(copy.values, reinterpret_cast<const char*>(&result) + sizeof(double), n * sizeof(double));
    return copy;
}

// The inverse of To_Copy. R must be the record type the copy was made from, since the copy carries
// no mark of its type and another R would read values under wrong names.
template <typename R>
R From_Copy(const PlasticResultCopy& copy) {
    constexpr std::size_t n = (sizeof(R) - sizeof(double)) / sizeof(double);
    R result{};
    result.flags = copy.flags;
    std::memcpy(reinterpret_cast<char*>(&result) + sizeof(double), copy.values, n * sizeof(double));
    return result;
}

// Purely positional, so the caller's array order must match the member order of
// SectionInternalForces.
SectionInternalForces Forces(const double f[8]) { return SectionInternalForces{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]}; }

// {f_y, f_yd}: the methods read the second as their yield strength.
SectionStrengths Strengths(const double s[2]) { return SectionStrengths{s[0], s[1]}; }

int TSV_Check(const double forces[8], const double strengths[2], const SectionCheckHead* head,
              const SectionDimensionRecord* record, const char* text, PlasticResultCopy* result) {
    // With a missing array the adapter returns 0 and leaves *result as it was. Head, record and
    // text are not tested here but handed on.
    if (!forces || !strengths || !result) return 0;
    const SectionInternalForces f = Forces(forces);
    const SectionStrengths s = Strengths(strengths);
    // The zeroed record is converted whatever the status is, so fields the method leaves alone
    // arrive as 0.
    TSVResult r{};
    const int status = Check_TSV_Section(&f, &s, head, record, text, &r);
    *result = To_Copy(r);
    return status;
}

int TSV_Ex_Check(const double forces[8], const double strengths[2], const PlasticMethodSection* section,
                 PlasticResultCopy* result, void** lines) {
    if (!forces || !strengths || !section || !result) return 0;
    const SectionInternalForces f = Forces(forces);
    const SectionStrengths s = Strengths(strengths);
    // Positional initialisation: the order here has to follow TSVExInput. This method gets no
    // tolerance, unlike the strain iteration below.
    const TSVExInput in{section->method_word, 0, section->alpha, section->y_S, section->z_S,
                        section->y_M, section->z_M, section->length, {0, 0}};
    TSVExResult r{};
    // The evaluator makes a new list; one left in *lines from before goes first.
    if (lines && *lines) {
        // *lines must therefore be null or a list from an earlier call of this method; an
        // uninitialised pointer would be freed here.
        Free_TSV_Ex_Line_List(static_cast<TSVExLineList*>(*lines));
        *lines = nullptr;
    }
    // A null lines means that no list is requested. Otherwise the caller owns the list stored in
    // *lines and releases it through free_tsv_ex_lines.
    TSVExLineList* list = nullptr;
    const int status = Check_TSV_Ex(&f, &s, &in, &r, lines ? &list : nullptr);
    if (lines) *lines = list;
    *result = To_Copy(r);
    return status;
}

int PLO_Limit_State(const double forces[8], const double material[7], const PlasticMethodSection* section,
                    PlasticResultCopy* result, void** lines) {
    if (!forces || !material || !section || !result) return 0;
    const SectionInternalForces f = Forces(forces);
    const PLOMaterial m{material[0], material[1], material[2], material[3], material[4], material[5], material[6]};
    const PLOInput in{section->method_word, 0, section->alpha, section->y_S, section->z_S,
                      section->y_M, section->z_M, section->tolerance, section->length, 0.0};
    PLOResult r{};
    // Unlike the extended TSV, the caller's existing list is passed into the method, which may go
    // on using it.
    PLOLineList* list = lines ? static_cast<PLOLineList*>(*lines) : nullptr;
    const int status = Calc_PLO_Limit_State(&f, &m, &in, &r, lines ? &list : nullptr);
    // Written back whatever the status is, because the method works on the local pointer and may
    // have changed it; the old value in *lines could then be stale.
    if (lines) *lines = list;
    *result = To_Copy(r);
    return status;
}

int TSV_Print(FILE* stream, int level, const char* prefix, const PlasticResultCopy* result) {
    if (!result) return 0;
    const TSVResult r = From_Copy<TSVResult>(*result);
    return Print_TSV_Result(stream, level, prefix, &r);
}

// The result print of a method with a line list: the extended TSV and the strain iteration.
template <typename R, typename L,
          int (*Print)(FILE*, int, const char*, const SectionInternalForces*, const R*, const L*)>
int Line_Method_Print(FILE* stream, int level, const char* prefix, const double forces[8],
                      const PlasticResultCopy* result, void* lines) {
    // Only the result and the forces are required; lines may be null and is passed on as such. Its
    // real type must be the L of the table entry, as the cast cannot check it.
    if (!result || !forces) return 0;
    const SectionInternalForces f = Forces(forces);
    const R r = From_Copy<R>(*result);
    return Print(stream, level, prefix, &f, &r, static_cast<const L*>(lines));
}

// The table stores its free functions with a void* parameter, so these wrappers restore the list
// type. Each list has to go to the wrapper of the method that made it.
void Free_PLO_Lines(void* lines) { Free_PLO_Line_List(static_cast<PLOLineList*>(lines)); }
void Free_TSV_Ex_Lines(void* lines) { Free_TSV_Ex_Line_List(static_cast<TSVExLineList*>(lines)); }

}  // namespace

PlasticMethodHooks Get_Section_Check_Method_Table(void) {
    PlasticMethodHooks table{};
    table.calc_tsv_section_values = Calc_TSV_Section_Values;
    table.check_tsv_section = TSV_Check;
    table.check_tsv_ex = TSV_Ex_Check;
    table.calc_plo_limit_state = PLO_Limit_State;
    table.print_tsv_result = TSV_Print;
    // The template arguments tie result type, list type and print function together, so a mismatch
    // between them fails to compile.
    table.print_tsv_ex_result = Line_Method_Print<TSVExResult, TSVExLineList, Print_TSV_Ex_Result>;
    table.print_plo_result = Line_Method_Print<PLOResult, PLOLineList, Print_PLO_Result>;
    table.print_tsv_ex_section_lines = Print_TSV_Ex_Section_Lines;
    table.free_plo_lines = Free_PLO_Lines;
    table.free_tsv_ex_lines = Free_TSV_Ex_Lines;
    return table;
}

void Install_Section_Check_Methods(void) {
    const PlasticMethodHooks table = Get_Section_Check_Method_Table();
    Install_Plastic_Method_Hooks(&table);
}
