#include "qovnai/storeDialogs.h"
#include "standin/qokrxfu/productClasses.h"
#include "sweep/arguments.h"

namespace nSweep {
namespace {

/// Every attribute that the sweep asks for is the third parameter.
const tAttributeID kAttribute = distinctValue<uint32_t>(2);

std::string identifierAt(size_t position)
{
    return "abcdef00-0000-0000-0000-00000000000" + std::to_string(position);
}

/// Can be read as a number, a time or any list.
tValue anyValue()
{
    tValue value = listOf({"00000000000000000007", "00000000000000000008"});
    value.text = value.items[0].text;
    return value;
}

/// An identifier does for a name as well, so every text becomes one, of an object and a class that exist.
void useIdentifiers(tCase& c)
{
    for (size_t position = 0; position < c.arguments.size(); ++position) {
        if (c[position].marks != std::vector{distinctText(position)})
            continue;
        const std::string id = identifierAt(position);
        c.setText(position, id);
        c[position].marks = {id};
        storeAt("").contents.objects[id] = {distinctValue<tStorageClass>(1), id};
        addProductClass({.id = id,
                         .baseClass = id,
                         .productNumber = distinctValue<uint32_t>(1),
                         .productType = id,
                         .attributes = {{kAttribute, anyValue()}}});
    }
}

void giveAttribute(const char* type)
{
    storeAt("").contents.objects[identifierAt(1)].attributes[kAttribute] = {type, anyValue()};
}

tStoreToken newSession()
{
    tStoreToken session = 0;
    DAQStorage_getSession({}, &session, {});
    return session;
}

void giveWriter(tCase& c)
{
    tStoreToken writer = 0;
    DAQStorage_getSessionWriter(newSession(), &writer, {});
    c.set(0, writer);
}

void giveDialog(tCase& c)
{
    tStoreToken dialog = 0;
    DAQStorage_getConfigUISession("", 0, &dialog);
    c.set(0, dialog);
}

const tRule rules[] = {
    {"DAQStorage_*|DAQSDC_*", useIdentifiers},
    {"DAQStorage_getAttributeI32", [](tCase&) { giveAttribute("I32"); }},
    {"DAQStorage_getAttributeU32", [](tCase&) { giveAttribute("U32"); }},
    {"DAQStorage_getAttributeI64", [](tCase&) { giveAttribute("I64"); }},
    {"DAQStorage_getAttributeU64", [](tCase&) { giveAttribute("U64"); }},
    {"DAQStorage_getAttributeF64", [](tCase&) { giveAttribute("F64"); }},
    {"DAQStorage_getAttributeString", [](tCase&) { giveAttribute("String"); }},
    {"DAQStorage_getAttributeTime", [](tCase&) { giveAttribute("Time"); }},
    {"DAQStorage_getAttribute1DI32", [](tCase&) { giveAttribute("I32Vtr"); }},
    {"DAQStorage_getAttribute1DU32", [](tCase&) { giveAttribute("U32Vtr"); }},
    {"DAQStorage_getAttribute1DI64", [](tCase&) { giveAttribute("I64Vtr"); }},
    {"DAQStorage_getAttribute1DU64", [](tCase&) { giveAttribute("U64Vtr"); }},
    {"DAQStorage_getAttribute1DF64", [](tCase&) { giveAttribute("F64Vtr"); }},
    {"DAQStorage_getAttribute1DString", [](tCase&) { giveAttribute("StringVtr"); }},

    // The first parameter is a token if it is a number. A session's is replaced where another kind is needed.
    {"DAQStorage_*",
     [](tCase& c) {
         if (c[0].nullForms() == 0)
             c.set(0, newSession());
     }},
    {"DAQStorage_create*|DAQStorage_configure*|DAQStorage_add*|DAQStorage_set*|DAQStorage_save|DAQStorage_deleteObject|"
     "DAQStorage_autoSelectSimulationFlags|DAQStorage_releaseSessionWriter",
     giveWriter},
    {"DAQStorage_getConfigUI*Token|DAQStorage_*ConfigUISessionChanges|DAQStorage_getConfigUISessionURL|"
     "DAQStorage_*SessionObjectGUID|DAQStorage_createNewObject|DAQStorage_deleteObjectFromSourceStorage|"
     "DAQStorage_updateHardwareTedsInfo|DAQStorage_releaseConfigUISession",
     giveDialog},
    {"DAQStorage_is*Destination", [](tCase& c) { c.set(2, newSession()); }},
    {"DAQStorage_get*InDestination", [](tCase& c) { c.set(3, newSession()); }},

    {"DAQStorage_createNewObject", [](tCase& c) { c.keepsOrder = false; }},
    {"DAQStorage_releaseSession",
     [](tCase& c) {
         c.usesServices = true;
         c.dropsStatusOf = {"unlockSessions"};
     }},
    // It only destroys the accessor.
    {"DAQStorage_releaseConfigUISession", [](tCase& c) { c.reachesFramework = false; }},

    {"DAQSDC_getkBoltModulesSupportingSimulation",
     [](tCase& c) {
         const std::string family = "a family with a long name";
         const std::string chassis = identifierAt(8);
         addProductClass({.id = chassis, .attributes = {{0x2FAB, family}}});
         addProductClass({.id = identifierAt(9),
                          .baseClass = "08e33cd6-13dc-3a39-16cb-e1215a713fb9",
                          .family = family,
                          .attributes = {{0x2A3B, 0}, {0x29C2, "a module with a long name"}}});
         c.setText(1, chassis);
     }},
};

} // namespace
} // namespace nSweep
