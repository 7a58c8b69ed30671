#include "qovnai/calibration/logNames.h"

namespace nQOVNAI100 {

namespace {

/// Each is named after the model that it calibrates.
constexpr tValueName kCalFunctions[] = {
    {15920, "CalFunction6814"},  {15921, "CalFunction6927"},  {15922, "CalFunction6158"},  {15923, "CalFunction6672"},
    {15924, "CalFunction6761"},  {15925, "CalFunction6843"},  {15926, "CalFunction6517"},  {15927, "CalFunction6968"},
    {15928, "CalFunction6124"},  {15929, "CalFunction6472"},  {15930, "CalFunction6836"},  {15931, "CalFunction6926"},
    {15932, "CalFunction6063"},  {15933, "CalFunction6217"},  {15934, "CalFunction6136"},  {15935, "CalFunction6697"},
    {15936, "CalFunction6054"},  {15937, "CalFunction6480"},  {15938, "CalFunction6911"},  {15939, "CalFunction6728"},
    {15940, "CalFunction6571"},  {15941, "CalFunction6108"},  {15942, "CalFunction6689"},  {15943, "CalFunction6950"},
    {15944, "CalFunction6195"},  {15945, "CalFunction6754"},  {15967, "CalFunction6872"},  {16046, "CalFunction6609"},
    {16047, "CalFunction6263"},  {16048, "CalFunction6290"},  {16060, "CalFunction6049"},  {16061, "CalFunction6785"},
    {16098, "CalFunction6842"},  {16107, "CalFunction6395"},  {16109, "CalFunction6385"},  {16136, "CalFunction6417"},
    {16141, "CalFunction6381"},  {16142, "CalFunction6548"},  {16154, "CalFunction6506"},  {16156, "CalFunction6409"},
    {16157, "CalFunction6236"},  {16158, "CalFunction58967"}, {16159, "CalFunction58305"}, {16160, "CalFunction58214"},
    {16161, "CalFunction58742"}, {16162, "CalFunction58519"},
};

constexpr tValueName kCouplings[] = {
    {10045, "CouplingAC"},
    {10050, "CouplingDC"},
    {10066, "CouplingGND"},
    {10067, "CouplingHFReject"},
    {10075, "CouplingLFReject"},
    {10229, "CouplingNoiseReject"},
    {10477, "CouplingACPlusHFReject"},
};

} // namespace

const char* calFunctionLogName(tCalFunction function)
{
    return nameOfValue(function, kCalFunctions);
}

const char* couplingLogName(tCoupling coupling)
{
    return nameOfValue(coupling, kCouplings);
}

} // namespace nQOVNAI100
