#include "qovnai/transfer/tWaveformSet.h"
#include "qowexutils/tWaveformView.h"

namespace nQOVNAI100 {

namespace {

constexpr int32_t kLoggedWaveforms = 5;

void logWaveform(tLogRecord& log, const char* name, iHostWaveform& waveform, tWaveformKind expected)
{
    const tWaveformView view(waveform);
    if (!view.isFilled())
        return;
    log.value(tLogLabel(name, ".DeltaX"), view->dt, tLogType::specialF64);

    // Data of the other kind, or without lines, is shorter than its count of samples would say.
    const bool isDigital = expected == tWaveformKind::digital;
    const bool isReadable = view->kind == expected && view->sampleCount > 0 && (!isDigital || view->lineCount > 0);
    const size_t count = isReadable ? view->sampleCount : 0;
    if (isDigital)
        log.elements(tLogLabel(name, ".data"), std::span(static_cast<const uint8_t*>(view->data), count));
    else
        log.elements(tLogLabel(name, ".data"), std::span(static_cast<const double*>(view->data), count));
}

} // namespace

void logWaveforms(tLogRecord& log, iHostWaveform* waveform, tWaveformKind expected)
{
    if (waveform)
        logWaveform(log, "hWaveform", *waveform, expected);
}

void logWaveforms(tLogRecord& log, iHostWaveformArray* array, tWaveformKind expected)
{
    int32_t count = 0;
    if (!array || array->getWaveformCount(&count) < 0)
        return;
    for (int32_t i = 0; i < std::min(count, kLoggedWaveforms); ++i) {
        iHostWaveform* waveform = nullptr;
        if (array->getWaveform(i, &waveform) < 0 || !waveform)
            continue;
        logWaveform(log, tLogLabel::ofElement("waveformArray", i), *waveform, expected);
        waveform->release();
    }
}

} // namespace nQOVNAI100
