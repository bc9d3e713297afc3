// One run of rovnice.wasm: WASI from @bjorn3/browser_wasi_shim, and standard
// input that waits for what is typed. The program reads its input with a
// blocking fd_read; where nothing has been typed yet, Asyncify (the program is
// transformed by binaryen's wasm-opt --asyncify, with fd_read as the import
// that waits) unwinds it out of that call, and once something comes, rewinds
// it into the call again. Nothing here needs a page: the tests run it under
// Node.js too.
import { ConsoleStdout, Fd, WASI, WASIProcExit, wasi } from "@bjorn3/browser_wasi_shim";

// Asyncify's states, as asyncify_get_state gives them.
const UNWINDING = 1;
const REWINDING = 2;
// The page of memory that holds the unwound call stack: two pointers, then the stack.
const PAGE_SIZE = 65536;
// The status of a run ended by Ctrl-C, as a shell reports it.
export const INTERRUPTED_STATUS = 130;

// Thrown out of the program's read once its input is interrupted, wherever it reads.
class Interrupted extends Error {}

const LINE_END = 0x0a;

// Standard input: bytes given to it wait in a queue until the program reads
// them, a line a read at most, as from a terminal in canonical mode; `echo`
// gets each read's bytes as the program takes them, so that a line typed
// ahead is shown beside the prompt that reads it, as a terminal's line editor
// shows it.
export class Input extends Fd {
  constructor(echo = () => {}) {
    super();
    this.echo = echo;
    this.queued = [];
    this.ended = false;
    this.interrupted = false;
    this.wake = null;
    this.waiters = [];
  }

  // Bytes for the program to read (a Uint8Array).
  give(bytes) {
    if (bytes.length > 0) {
      this.queued.push(bytes);
      this.woken();
    }
  }

  // The end of input: once what is queued has been read, a read gives 0 bytes.
  end() {
    this.ended = true;
    this.woken();
  }

  // Ends the run where it waits (Ctrl-C).
  interrupt() {
    this.interrupted = true;
    this.woken();
  }

  woken() {
    const wake = this.wake;
    this.wake = null;
    wake?.();
  }

  ready() {
    return this.queued.length > 0 || this.ended || this.interrupted;
  }

  whenReady() {
    return this.ready() ? Promise.resolve() : new Promise((resolve) => (this.wake = resolve));
  }

  // Resolves the next time the program waits for input with nothing to read.
  nextWait() {
    return new Promise((resolve) => this.waiters.push(resolve));
  }

  waiting() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const resolve of waiters) resolve();
  }

  fd_read(size) {
    const parts = [];
    let filled = 0;
    let lineEnded = false;
    while (filled < size && !lineEnded && this.queued.length > 0) {
      const first = this.queued[0];
      const lineEnd = first.indexOf(LINE_END);
      const taken = Math.min(first.length, size - filled, lineEnd < 0 ? Infinity : lineEnd + 1);
      parts.push(first.subarray(0, taken));
      filled += taken;
      lineEnded = taken === lineEnd + 1;
      if (taken === first.length) {
        this.queued.shift();
      } else {
        this.queued[0] = first.subarray(taken);
      }
    }
    const data = new Uint8Array(filled);
    let at = 0;
    for (const part of parts) {
      data.set(part, at);
      at += part.length;
    }
    if (filled > 0) this.echo(data);
    return { ret: wasi.ERRNO_SUCCESS, data };
  }

  fd_fdstat_get() {
    return { ret: wasi.ERRNO_SUCCESS, fdstat: new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0) };
  }
}

// Runs the compiled program (a WebAssembly.Module) once: `input` is its
// standard input, `write(bytes)` takes what it writes to standard output and
// `writeError(bytes)` what it writes to standard error; `page.solved(numbers,
// texts)` takes the solved equations (an array of doubles, each equation's
// record as record.js reads it, and their texts as the dialogue writes them,
// a line each) and `page.shown(number)` the equation the browse shows. Resolves to its exit
// status, INTERRUPTED_STATUS where `input` was interrupted, even before the
// program first read it. A trap rejects with the WebAssembly.RuntimeError.
export async function run(module, input, write, writeError, page = {}) {
  const system = new WASI(["rovnice"], [], [input, new ConsoleStdout(write), new ConsoleStdout(writeError)]);
  let exports = null;
  let stackPage = 0;
  const read = system.wasiImport.fd_read;
  const waitingRead = (fd, iovs, iovsLength, readCount) => {
    if (exports.asyncify_get_state() === REWINDING) {
      exports.asyncify_stop_rewind();
    } else if (fd === 0 && input.interrupted) {
      throw new Interrupted();
    } else if (fd === 0 && !input.ready()) {
      const pointers = new Uint32Array(exports.memory.buffer, stackPage, 2);
      pointers[0] = stackPage + 8;
      pointers[1] = stackPage + PAGE_SIZE;
      exports.asyncify_start_unwind(stackPage);
      return 0;
    }
    return read(fd, iovs, iovsLength, readCount);
  };
  const told = {
    solved: (pointer, count, texts, length) => page.solved?.(
      Array.from(new Float64Array(exports.memory.buffer, pointer, count)),
      new TextDecoder().decode(new Uint8Array(exports.memory.buffer, texts, length))),
    shown: (number) => page.shown?.(number),
  };
  const instance = await WebAssembly.instantiate(module, {
    wasi_snapshot_preview1: { ...system.wasiImport, fd_read: waitingRead },
    rovnice: told,
  });
  exports = instance.exports;
  system.inst = instance;
  // A page past the end of the heap, which the C library's allocator never hands out.
  stackPage = exports.memory.grow(1) * PAGE_SIZE;
  try {
    for (;;) {
      exports._start();
      if (exports.asyncify_get_state() !== UNWINDING) {
        return 0;
      }
      exports.asyncify_stop_unwind();
      input.waiting();
      await input.whenReady();
      if (input.interrupted) {
        return INTERRUPTED_STATUS;
      }
      exports.asyncify_start_rewind(stackPage);
    }
  } catch (error) {
    if (error instanceof WASIProcExit) {
      return error.code;
    }
    if (error instanceof Interrupted) {
      return INTERRUPTED_STATUS;
    }
    throw error;
  }
}
