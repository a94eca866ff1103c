'use strict';
// The worker that runs the generator's dialogue. In: {wasm} with the
// module's WebAssembly, first and once; then {input} with the bytes
// of a typed line, or none at the end of input; {shown} with the number of
// output bytes the terminal has shown. Out: {output} and {messages} as the
// program writes them, {ended} with its exit status.
const pending = [];
let wake = null;

// Flow control: while the terminal holds this many bytes not yet shown,
// the program waits, so that memory stays small whatever it writes.
const MOST_UNSHOWN = 1 << 22;
let unshown = 0;
let roomMade = null;

// The next bytes typed, at most size of them; waits until there are some.
function nextInput(size) {
  return new Promise((resolve) => {
    const give = () => {
      let piece = pending.shift();
      if (piece.length > size) {
        pending.unshift(piece.subarray(size));
        piece = piece.subarray(0, size);
      }
      resolve(piece);
    };
    if (pending.length > 0) give(); else wake = give;
  });
}

// Resolves once the terminal has room for more output.
function outputRoom() {
  if (unshown < MOST_UNSHOWN) return Promise.resolve();
  return new Promise((resolve) => { roomMade = resolve; });
}

onmessage = (event) => {
  if ('wasm' in event.data) {
    start(event.data.wasm);
    return;
  }
  if ('shown' in event.data) {
    unshown -= event.data.shown;
    if (roomMade && unshown < MOST_UNSHOWN) {
      const waiting = roomMade;
      roomMade = null;
      waiting();
    }
    return;
  }
  pending.push(event.data.input);
  if (wake) {
    const waiting = wake;
    wake = null;
    waiting();
  }
};

const start = (wasmBinary) => createGeneratorModule({
  wasmBinary,
  inputReady: () => pending.length > 0,
  nextInput,
  outputRoom,
  sendOutput(bytes) {
    unshown += bytes.length;
    postMessage({ output: bytes }, [bytes.buffer]);
  },
  writeMessages(bytes) { postMessage({ messages: bytes }, [bytes.buffer]); },
  programEnded(status) { postMessage({ ended: status }); },
});
