#pragma once
// Which native unit a NativeAdObject requests: the configured one or the fixed runtime one.
enum class NativeType { Ui = 0, Runtime = 1 };
