// Verification data records and the owner accessors.
#include "section_checks/verification_data.h"

#include <cstring>

#include "base/base.h"

VerificationData* New_Verification_Data(int kind, int real_count, int option_count,
                                        VerificationDescriptorFunction descriptor_function) {
    // The descriptor is asked for first because its slot count enters the size of the block.
    const int* descriptor = descriptor_function != nullptr ? descriptor_function(kind) : nullptr;
    const int slot_count = descriptor != nullptr && descriptor[2] > 0 ? descriptor[2] : 0;
    auto* data = static_cast<VerificationData*>(Alloc_Mem(MEM_HERE, static_cast<int>(sizeof(VerificationData))));
    if (data == nullptr) return nullptr;
    const int n = real_count > 0 ? real_count : 0, c = option_count > 0 ? option_count : 0;
    // With 8-byte doubles and 4-byte ints, 3 reals, 2 options and 4 slots take 24 + 24 = 48 bytes.
    const int size = n * static_cast<int>(sizeof(double)) + (c + slot_count) * static_cast<int>(sizeof(int));
    // One byte more, so that a record without values still owns a block.
    char* block = static_cast<char*>(Alloc_Mem(MEM_HERE, size + 1));
    if (block == nullptr) {
        Free_Mem(MEM_HERE, data);
        return nullptr;
    }
    std::memset(block, 0, static_cast<std::size_t>(size) + 1);
    data->kind = kind;
    data->real_count = n;
    // The doubles come first, so they start at the block's own alignment and the ints follow
    // without padding.
    data->reals = reinterpret_cast<double*>(block);
    data->option_count = c;
    data->options = reinterpret_cast<int*>(block + n * sizeof(double));
    data->slots = data->options + c;
    data->descriptor = descriptor;
    data->further = 0;
    return data;
}

void Free_Verification_Data(VerificationData* data) {
    if (data == nullptr) return;
    // reals is the start of the block, so this also releases options and slots; none of them may
    // be freed separately. An owner's pointer to the record is not cleared here.
    Free_Mem(MEM_HERE, data->reals);
    Free_Mem(MEM_HERE, data);
}

VerificationData* Get_Owner_Verification_Data(const VerificationOwner* owner) {
    return owner != nullptr ? owner->data : nullptr;
}

const int* Get_Owner_Verification_Descriptor(const VerificationOwner* owner) {
    return owner != nullptr && owner->data != nullptr ? owner->data->descriptor : nullptr;
}

// 0 lies outside the listed kind codes, so it can stand for a missing record.
int Get_Owner_Verification_Kind(const VerificationOwner* owner) {
    return owner != nullptr && owner->data != nullptr ? owner->data->kind : 0;
}
