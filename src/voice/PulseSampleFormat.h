#pragma once

#include <pulse/sample.h>
#include <type_traits>

namespace pulse_detail {
// libpulse's sample format, the type its frame-size function takes.
template <typename F>
struct TakenFormat;
template <typename R, typename A>
struct TakenFormat<R (*)(A)>
{
    using type = std::remove_const_t<std::remove_pointer_t<A>>;
};
} // namespace pulse_detail

using PulseSampleFormat = pulse_detail::TakenFormat<decltype(&pa_frame_size)>::type;

// 16-bit samples in the machine's order.
inline PulseSampleFormat pulse_pcm16(int rate, int channels)
{
    return PulseSampleFormat{PA_SAMPLE_S16NE, uint32_t(rate), uint8_t(channels)};
}
