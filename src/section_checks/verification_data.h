// Verification data: the settings of one kind of verification for an object to be verified (its
// kind code, reals such as partial factors, integer options and further integer slots that a
// descriptor of the kind prescribes), and the owner's reference to it.
//
// A record owns one data block that holds the reals, the options and the further slots in this
// order; the three pointers point into it.
#pragma once

struct VerificationData {
    int kind;          // 211 .. 214 EN 1993-1-1, 261, 262, 264 EN 1999-1-1
    int real_count;
    double* reals;
    int option_count;
    int* options;
    int* slots;        // further integer slots (the descriptor's third int of them)
    const int* descriptor;
    int further;       // 0 at creation
};

// A descriptor function: the descriptor of a kind (its third int is the number of further
// slots), or null.
typedef const int* (*VerificationDescriptorFunction)(int kind);

// An owner record refers to at most one verification data record.
struct VerificationOwner {
    VerificationData* data;
};

// A new record with all values 0 (negative counts taken as 0; a negative slot count of the
// descriptor gives none); null when memory runs out (nothing stays allocated).
VerificationData* New_Verification_Data(int kind, int real_count, int option_count,
                                        VerificationDescriptorFunction descriptor_function);
// Frees the data block and the record; nothing for null.
void Free_Verification_Data(VerificationData* data);

// The owner's record (null for a null owner), its descriptor (null when owner or record is
// missing) and its kind (0 then).
VerificationData* Get_Owner_Verification_Data(const VerificationOwner* owner);
const int* Get_Owner_Verification_Descriptor(const VerificationOwner* owner);
int Get_Owner_Verification_Kind(const VerificationOwner* owner);
