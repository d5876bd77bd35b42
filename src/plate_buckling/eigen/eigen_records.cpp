// Records of the eigenvalue tool: reset, growth and release of the plate model, the load cases
// and the result table, the access to results, and the tool's checked memory blocks.
#include "plate_buckling/eigen/eigen_records.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "plate_buckling/eigen/eigen_memory.h"

namespace {

// Manages the heap storage behind three kinds of record: plate models with stiffener lines, load
// cases with transverse loads, and the eigenvalue table. Each array has a count of elements in use
// and a capacity of elements allocated; resets and shrinks lower the count and keep the block for
// reuse. Resets read the old pointers and capacities before clearing, so a record must start
// zeroed, as the New_ functions make it. For results, Reset_Eigen_Result first assigns slots and
// storage, the solvers then write values and set done bits, and the getters return 0 for whatever
// is not marked done.
const double kPi = 3.14159265358979323846;

// Element i of an array of count elements, null when out of range.
template <typename T>
T* Element(T* items, int count, int i) {
    // The bound is the count in use, not the capacity, so storage kept after a shrink cannot be
    // reached through the getters.
    return i < 0 || i >= count ? nullptr : &items[i];
}

// Resizes an array of a record to wanted elements (negative counts as 0): dropped elements are
// reset with their storage kept, new ones come zeroed.
template <typename T, typename Reset>
int Resize_Array(T** items, int* count, int* capacity, int wanted, Reset reset) {
    if (wanted < 0) wanted = 0;
    // Must happen at the shrink, because Grow_Block zeroes nothing when the capacity already
    // suffices. From 5 to 2 elements, elements 2 to 4 are reset here, and a later resize to 4
    // hands out 2 and 3 in that state. When growing, the loop does not run, so a failed growth
    // leaves the elements as they were.
    for (int i = wanted; i < *count; ++i) reset(&(*items)[i]);
    if (!Grow_Block(reinterpret_cast<void**>(items), capacity, wanted, sizeof(T))) return 0;
    *count = wanted;
    return 1;
}

// Resizes a line array of a model: grows with reset lines, shrinks keeping the storage.
int Resize_Lines(StiffenerLine** lines, int* count, int* capacity, int wanted) {
    if (wanted < 0) wanted = 0;
    // Taken before the call, since Grow_Block overwrites *capacity and the start of the new
    // elements would be lost.
    int old_capacity = *capacity;
    if (!Grow_Block(reinterpret_cast<void**>(lines), capacity, wanted, sizeof(StiffenerLine))) return 0;
    // Zeroed memory is not the reset state of a line, whose load factor is 1.0, so the new
    // elements need this extra pass. Lines below the old capacity are left as they are.
    for (int i = old_capacity; i < *capacity; ++i) Reset_Stiffener_Line(&(*lines)[i]);
    *count = wanted;
    return 1;
}

}  // namespace

// ---- Memory ----

std::int64_t Eigen_Block_Bytes(std::int64_t count, std::int64_t size) {
    if (count < 0 || size <= 0) return -1;
    // Dividing the limit avoids a product that could overflow 64 bits. For doubles the quotient is
    // 2147483647 / 8 = 268435455: that count gives 2147483640 bytes and passes, one more is
    // refused.
    if (count > EigenMemoryLimitBytes / size) return -1;
    return count * size;
}

double* Alloc_Doubles(std::int64_t count) {
    std::int64_t bytes = Eigen_Block_Bytes(count, sizeof(double));
    if (bytes < 0) return nullptr;
    // The narrowing to int loses nothing, because Eigen_Block_Bytes has already refused sizes
    // above 2147483647.
    return static_cast<double*>(Alloc_Mem(MEM_HERE, static_cast<int>(bytes)));
}

int Grow_Block(void** block, int* capacity, int count, std::size_t size) {
    // Requests that fit, including zero and negative counts, return before any memory is touched;
    // the caller sees the elements as they were left.
    if (count <= *capacity) return 1;
    std::int64_t bytes = Eigen_Block_Bytes(count, static_cast<std::int64_t>(size));
    if (bytes < 0) return 0;
    // The result goes into a separate variable so that *block still holds the old pointer if the
    // call returns null.
    void* grown = Realloc_Mem(MEM_HERE, *block, static_cast<int>(bytes));
    if (grown == nullptr) return 0;
    // Clears only the part past the old capacity: growing from 3 to 5 elements of 8 bytes skips 24
    // bytes and zeroes 16.
    std::memset(static_cast<char*>(grown) + static_cast<std::size_t>(*capacity) * size, 0,
                static_cast<std::size_t>(count - *capacity) * size);
    *block = grown;
    *capacity = count;
    return 1;
}

int Grow_Double_Block(double** block, std::int64_t* capacity, std::int64_t count) {
    if (count <= *capacity) return 1;
    std::int64_t bytes = Eigen_Block_Bytes(count, sizeof(double));
    if (bytes < 0) return 0;
    void* grown = Realloc_Mem(MEM_HERE, *block, static_cast<int>(bytes));
    if (grown == nullptr) return 0;
    *block = static_cast<double*>(grown);
    *capacity = count;
    return 1;
}

void Free_Eigen_Block(void* block) {
    // Records whose arrays never grew hold null pointers, so the release functions can call this
    // without checking.
    if (block != nullptr) Free_Mem(MEM_HERE, block);
}

// ---- Plate model ----

int Reset_Plate_Model(PlateModel* model) {
    if (model == nullptr) return 0;
    // The pointers and capacities are saved because the memset below would wipe them and leak both
    // blocks.
    StiffenerLine* transverse = model->transverse_lines;
    StiffenerLine* longitudinal = model->longitudinal_lines;
    int transverse_capacity = model->transverse_capacity;
    int longitudinal_capacity = model->longitudinal_capacity;
    std::memset(model, 0, sizeof *model);
    model->E_x_factor = model->E_y_factor = 1.0;
    model->sigma_x_factor = model->sigma_y_factor = model->tau_factor = 1.0;
    model->transverse_lines = transverse;
    model->transverse_capacity = transverse_capacity;
    model->longitudinal_lines = longitudinal;
    model->longitudinal_capacity = longitudinal_capacity;
    return 1;
}

PlateModel* New_Plate_Model(void) {
    // The memory must come zeroed: Reset_Plate_Model reads the array pointers and capacities and
    // carries them over.
    auto* model = static_cast<PlateModel*>(Calloc_Mem(MEM_HERE, 1, sizeof(PlateModel)));
    if (model != nullptr) Reset_Plate_Model(model);
    return model;
}

int Set_Plate_Model_Line_Counts(PlateModel* model, int transverse_count, int longitudinal_count) {
    if (model == nullptr) return 0;
    int ok = Resize_Lines(&model->transverse_lines, &model->transverse_count, &model->transverse_capacity,
                          transverse_count);
    // The second array is resized even when the first one failed, so a return of 0 can leave one
    // array at its new count and the other at its old one.
    ok &= Resize_Lines(&model->longitudinal_lines, &model->longitudinal_count, &model->longitudinal_capacity,
                       longitudinal_count);
    return ok;
}

int Clear_Plate_Model_Lines(PlateModel* model) {
    if (model == nullptr) return 0;
    model->transverse_count = model->longitudinal_count = 0;
    return 1;
}

const StiffenerLine* Get_Transverse_Line(const PlateModel* model, int i) {
    return model == nullptr ? nullptr : Element(model->transverse_lines, model->transverse_count, i);
}

StiffenerLine* Get_Transverse_Line(PlateModel* model, int i) {
    // The cast to const selects the const overload; without it the function would call itself.
    // Removing const again is sound because the caller passed a mutable model.
    return const_cast<StiffenerLine*>(Get_Transverse_Line(static_cast<const PlateModel*>(model), i));
}

const StiffenerLine* Get_Longitudinal_Line(const PlateModel* model, int i) {
    return model == nullptr ? nullptr : Element(model->longitudinal_lines, model->longitudinal_count, i);
}

StiffenerLine* Get_Longitudinal_Line(PlateModel* model, int i) {
    return const_cast<StiffenerLine*>(Get_Longitudinal_Line(static_cast<const PlateModel*>(model), i));
}

int Free_Plate_Model_Lines(PlateModel* model) {
    if (model == nullptr) return 0;
    Free_Eigen_Block(model->transverse_lines);
    Free_Eigen_Block(model->longitudinal_lines);
    // With null pointers and zero capacities the model can be released again, deleted or grown
    // afresh.
    model->transverse_lines = model->longitudinal_lines = nullptr;
    model->transverse_count = model->transverse_capacity = 0;
    model->longitudinal_count = model->longitudinal_capacity = 0;
    return 1;
}

int Delete_Plate_Model(PlateModel* model) {
    if (model == nullptr) return 0;
    // The arrays go first, since their pointers are stored in the record freed next.
    Free_Plate_Model_Lines(model);
    Free_Mem(MEM_HERE, model);
    return 1;
}

int Reset_Stiffener_Line(StiffenerLine* line) {
    if (line == nullptr) return 0;
    std::memset(line, 0, sizeof *line);
    line->load_factor = 1.0;
    return 1;
}

// ---- Load cases ----

LoadCaseArray* New_Load_Case_Array(void) {
    return static_cast<LoadCaseArray*>(Calloc_Mem(MEM_HERE, 1, sizeof(LoadCaseArray)));
}

int Resize_Load_Cases(LoadCaseArray* array, int count) {
    if (array == nullptr) return 0;
    // Zero bytes are a valid empty case (null loads, capacity 0), so new cases need no further
    // reset. Growth may move the array, so case pointers obtained earlier must be fetched again.
    return Resize_Array(&array->cases, &array->count, &array->capacity, count, Reset_Load_Case);
}

const PlateLoadCase* Get_Load_Case(const LoadCaseArray* array, int i) {
    return array == nullptr ? nullptr : Element(array->cases, array->count, i);
}

PlateLoadCase* Get_Load_Case(LoadCaseArray* array, int i) {
    return const_cast<PlateLoadCase*>(Get_Load_Case(static_cast<const LoadCaseArray*>(array), i));
}

int Reset_Load_Case(PlateLoadCase* load_case) {
    if (load_case == nullptr) return 0;
    TransverseLoad* loads = load_case->loads;
    int capacity = load_case->load_capacity;
    std::memset(load_case, 0, sizeof *load_case);
    load_case->loads = loads;
    load_case->load_capacity = capacity;
    return 1;
}

int Reset_Load_Cases(LoadCaseArray* array) {
    if (array == nullptr) return 0;
    // Every case is reset before the count drops to 0, because a later Resize_Load_Cases within
    // the capacity hands the cases out as they stand.
    for (int i = 0; i < array->count; ++i) Reset_Load_Case(&array->cases[i]);
    array->count = 0;
    return 1;
}

int Free_Load_Cases(LoadCaseArray* array) {
    if (array == nullptr) return 0;
    // Runs to the capacity, not the count: cases dropped by a shrink still own their load blocks.
    // With capacity 5 and count 2, stopping at 2 would leak those of cases 2 to 4.
    for (int i = 0; i < array->capacity; ++i) Free_Transverse_Loads(&array->cases[i]);
    Free_Eigen_Block(array->cases);
    array->cases = nullptr;
    array->count = array->capacity = 0;
    return 1;
}

int Delete_Load_Case_Array(LoadCaseArray* array) {
    if (array == nullptr) return 0;
    Free_Load_Cases(array);
    Free_Mem(MEM_HERE, array);
    return 1;
}

int Resize_Transverse_Loads(PlateLoadCase* load_case, int count) {
    if (load_case == nullptr) return 0;
    return Resize_Array(&load_case->loads, &load_case->load_count, &load_case->load_capacity, count,
                        Reset_Transverse_Load);
}

const TransverseLoad* Get_Transverse_Load(const PlateLoadCase* load_case, int i) {
    return load_case == nullptr ? nullptr : Element(load_case->loads, load_case->load_count, i);
}

TransverseLoad* Get_Transverse_Load(PlateLoadCase* load_case, int i) {
    return const_cast<TransverseLoad*>(Get_Transverse_Load(static_cast<const PlateLoadCase*>(load_case), i));
}

int Reset_Transverse_Load(TransverseLoad* load) {
    if (load == nullptr) return 0;
    std::memset(load, 0, sizeof *load);
    return 1;
}

int Free_Transverse_Loads(PlateLoadCase* load_case) {
    if (load_case == nullptr) return 0;
    Free_Eigen_Block(load_case->loads);
    load_case->loads = nullptr;
    load_case->load_count = load_case->load_capacity = 0;
    return 1;
}

// ---- Results ----

EigenResult* New_Eigen_Result(void) {
    auto* result = static_cast<EigenResult*>(Calloc_Mem(MEM_HERE, 1, sizeof(EigenResult)));
    // Zeroed memory alone would give every kind slot 0, which is a valid slot; clearing sets them
    // to -1.
    if (result != nullptr) Clear_Eigen_Result(result);
    return result;
}

int Clear_Eigen_Result(EigenResult* result) {
    if (result == nullptr) return 0;
    double* values = result->values;
    int capacity = result->value_capacity;
    std::memset(result, 0, sizeof *result);
    for (int& slot : result->slot) slot = -1;
    result->values = values;
    result->value_capacity = capacity;
    return 1;
}

int Reset_Eigen_Result(EigenResult* result, int kinds, int load_case_count, int eigenvalue_count) {
    if (result == nullptr) return 0;
    Clear_Eigen_Result(result);
    // Counts and slots stay as Clear_Eigen_Result left them, so every read gives 0 although the
    // call succeeds.
    if (load_case_count <= 0 || eigenvalue_count <= 0) return 1;
    int slots = 0;
    // Slots are packed over the wanted kinds only: kinds 0x05 gives kind 0 slot 0 and kind 2 slot
    // 1, and 3 load cases with 4 eigenvalues then need 3 x 4 x 2 = 24 doubles.
    for (int kind = 0; kind < EIGEN_KIND_COUNT; ++kind)
        if (kinds & (1 << kind)) result->slot[kind] = slots++;
    std::int64_t count = static_cast<std::int64_t>(load_case_count) * eigenvalue_count * slots;
    // The limit is tested before the cast to int, which would otherwise cut a large count down to
    // a small one that Grow_Block accepts.
    if (count > EigenMemoryLimitBytes / static_cast<std::int64_t>(sizeof(double)) ||
        !Grow_Block(reinterpret_cast<void**>(&result->values), &result->value_capacity, static_cast<int>(count),
                    sizeof(double))) {
        // Takes back the slots assigned above, so that the solvers' slot check rejects the result.
        for (int& slot : result->slot) slot = -1;
        return 0;
    }
    // Grow_Block zeroes only newly added elements, so values of an earlier run in a reused block
    // are cleared here. Without any wanted kind the count is 0 and the pointer may be null.
    if (count > 0) std::memset(result->values, 0, static_cast<std::size_t>(count) * sizeof(double));
    result->load_case_count = load_case_count;
    result->eigenvalue_count = eigenvalue_count;
    return 1;
}

int Release_Eigen_Result_Values(EigenResult* result) {
    Release_Eigen_Result_Values_Record(result);
    return 0;
}

EigenResult* Release_Eigen_Result_Values_Record(EigenResult* result) {
    if (result == nullptr) return nullptr;
    Free_Eigen_Block(result->values);
    result->values = nullptr;
    result->value_capacity = 0;
    result->load_case_count = result->eigenvalue_count = 0;
    for (int& slot : result->slot) slot = -1;
    return result;
}

double Get_Eigen_Result_Value(const EigenResult* result, int load_case, int eigenvalue, int kind) {
    if (result == nullptr || result->values == nullptr) return 0.0;
    // The range test comes first because kind indexes the slot array.
    if (kind < 0 || kind >= EIGEN_KIND_COUNT || result->slot[kind] < 0) return 0.0;
    if (load_case < 0 || load_case >= result->load_case_count) return 0.0;
    if (eigenvalue < 0 || eigenvalue >= result->eigenvalue_count) return 0.0;
    // A kind may have a slot and storage but not be solved yet, or its solution may have failed;
    // its done bit is then unset.
    if (!(result->done_flags & (1 << kind))) return 0.0;
    // Must match the layout that Store_Load_Factors writes. With 3 load cases and 4 eigenvalues,
    // slot 1, load case 2, eigenvalue 1 lies at (1 x 3 + 2) x 4 + 1 = 21.
    std::int64_t index =
        (static_cast<std::int64_t>(result->slot[kind]) * result->load_case_count + load_case) *
            result->eigenvalue_count + eigenvalue;
    return result->values[index];
}

double Get_Eigen_Frequency(const EigenResult* result, int eigenvalue) {
    double v = Get_Eigen_Result_Value(result, 0, eigenvalue, 0);
    if (std::fabs(v) < 1e-6) return v;
    // The root is taken of the magnitude and the sign put back, so a negative value gives a
    // negative frequency instead of NaN: 400 gives 20 / (2 pi), about 3.18, and -400 gives -3.18.
    return (v < 0 ? -1.0 : 1.0) * std::sqrt(std::fabs(v)) * 0.5 / kPi;
}

// The bound is strict, so exactly 1e-6 gives 0, and so does NaN, for which the comparison is
// false.
int Is_Near_Zero(double x) { return std::fabs(x) < 1e-6 ? 1 : 0; }
