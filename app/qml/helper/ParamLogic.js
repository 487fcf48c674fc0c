.pragma library
// Helpers for parameter records reported by the control unit (min, max,
// step, value, divider). Values not reported yet carry markers.

var markers = [-1, 65535, 2147483647]

function isMarker(v) {
    return v === undefined || v === null || isNaN(Number(v)) || markers.indexOf(Number(v)) >= 0
}

// A record is usable once its value and limits have been reported. Where
// the limits reach below -1 (bass, treble), -1 is a value like any other.
function isValid(param) {
    if (!param)
        return false
    var lo = Number(param.min), hi = Number(param.max)
    if (isNaN(lo) || isNaN(hi) || lo === 2147483647 || hi === 2147483647 || hi < lo)
        return false
    var v = Number(param.value)
    if (v === -1 && lo < -1 && hi >= -1)
        return true
    return !isMarker(param.value)
}

function stepOf(param, divisor) {
    var raw = param ? Number(param.step) : 0
    var s = raw > 0 && raw !== 65535 ? raw : 1
    return s / (divisor > 0 ? divisor : 1)
}

// Rounds a shown value to the record's step grid and bounds it.
function snap(value, param, divisor) {
    var d = divisor > 0 ? divisor : 1
    var lo = Number(param.min) / d, hi = Number(param.max) / d
    var s = stepOf(param, d)
    var v = lo + Math.round((value - lo) / s) * s
    return Math.max(lo, Math.min(hi, Math.round(v * 1000) / 1000))
}
