// The shown curve as sound, for a person who cannot see the plot: over the
// view from left to right in DURATION seconds, a tone whose pitch follows y
// (two octaves from the view's bottom to its top), heard from the left to
// the right as x goes, a soft noise while y is below zero, and a short high
// tone at each root, the vertex and the crossing of the y-axis. soundOf
// computes it; scheduleSound plays it on a Web Audio context, a real one or
// an OfflineAudioContext for the tests.
import { czechNumbers } from "./numbers.js";
import { ROLE_WORDS, marksOf, sampledCurve, toPlot } from "./plot.js";

export const DURATION = 3;
// The pitch at the view's bottom and top, in Hz.
const LOWEST = 220;
const HIGHEST = 880;
const TONE_GAIN = 0.2;
const NOISE_GAIN = 0.06;
const MARK_GAIN = 0.25;
const MARK_PITCH = 1760;
const MARK_LENGTH = 0.08;

// The sound of `equation` over `view`: its steps (at each, the time, the
// pitch, the place from left (−1) to right (1) and whether y is below zero)
// and its points (the time and the words for each mark in the view).
export function soundOf(equation, view) {
  const low = view.x.centre - view.x.half;
  const width = 2 * view.x.half;
  const timeAt = (x) => (DURATION * (x - low)) / width;
  const [, axis] = toPlot(view, 0, 0);
  const steps = sampledCurve(equation, view).map(({ x, at: [, down] }) => {
    const up = Math.max(0, Math.min(1, 1 - down / view.height));
    return { time: timeAt(x), frequency: LOWEST * (HIGHEST / LOWEST) ** up, pan: (2 * (x - low)) / width - 1,
      below: down > axis };
  });
  const points = marksOf(equation).marks.filter(({ x }) => x >= low && x <= low + width)
    .map(({ x, role, text }) => ({ time: timeAt(x), words: `${ROLE_WORDS[role]} ${czechNumbers(text)}` }))
    .sort((p, q) => p.time - q.time);
  return { steps, points };
}

// White noise, the same every time, `seconds` long.
function noiseBuffer(context, seconds) {
  const buffer = context.createBuffer(1, Math.ceil(seconds * context.sampleRate), context.sampleRate);
  const data = buffer.getChannelData(0);
  let state = 20270104;
  for (let index = 0; index < data.length; index += 1) {
    state = (state * 1103515245 + 12345) % 2147483648;
    data[index] = (2 * state) / 2147483648 - 1;
  }
  return buffer;
}

// Plays `sound` on `context` from a moment from now: the tone, the noise and
// the marks, each where `parts` asks for it. Returns when it ends, in the
// context's time, and stop(), which silences it at once.
export function scheduleSound(context, sound, { tone = true, noise = true, marks = true } = {}) {
  const start = context.currentTime + 0.05;
  const sources = [];
  const panned = (gain) => {
    const panner = context.createStereoPanner();
    panner.pan.setValueAtTime(sound.steps[0]?.pan ?? 0, start);
    for (const step of sound.steps) panner.pan.linearRampToValueAtTime(step.pan, start + step.time);
    gain.connect(panner).connect(context.destination);
    return gain;
  };
  if (tone && sound.steps.length > 0) {
    const oscillator = context.createOscillator();
    oscillator.frequency.setValueAtTime(sound.steps[0].frequency, start);
    for (const step of sound.steps) oscillator.frequency.linearRampToValueAtTime(step.frequency, start + step.time);
    const gain = context.createGain();
    gain.gain.value = TONE_GAIN;
    oscillator.connect(panned(gain));
    sources.push(oscillator);
  }
  // The tone and the noise last the whole sound.
  const lasting = [...sources];
  if (noise && sound.steps.length > 0) {
    const source = context.createBufferSource();
    source.buffer = noiseBuffer(context, DURATION);
    const gain = context.createGain();
    gain.gain.setValueAtTime(0, start);
    for (const step of sound.steps) gain.gain.setValueAtTime(step.below ? NOISE_GAIN : 0, start + step.time);
    source.connect(panned(gain));
    sources.push(source);
    lasting.push(source);
  }
  if (marks) {
    for (const point of sound.points) {
      const oscillator = context.createOscillator();
      oscillator.type = "triangle";
      oscillator.frequency.value = MARK_PITCH;
      const gain = context.createGain();
      gain.gain.value = MARK_GAIN;
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(start + point.time);
      oscillator.stop(start + point.time + MARK_LENGTH);
      sources.push(oscillator);
    }
  }
  for (const source of lasting) {
    source.start(start);
    source.stop(start + DURATION);
  }
  return {
    start,
    end: start + DURATION,
    stop() {
      for (const source of sources) {
        try {
          source.stop();
        } catch {
          // Not started yet, or already stopped: silent either way.
        }
        source.disconnect();
      }
    },
  };
}
