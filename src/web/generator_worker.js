'use strict';
// The worker that runs the generator's dialogue. In: {input} with the bytes
// of a typed line, or none at the end of input. Out: {output} and
// {messages} as the program writes them, {ended} with its exit status.
const pending = [];
let wake = null;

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

onmessage = (event) => {
  pending.push(event.data.input);
  if (wake) {
    const waiting = wake;
    wake = null;
    waiting();
  }
};

createGeneratorModule({
  inputReady: () => pending.length > 0,
  nextInput,
  writeOutput(bytes) { postMessage({ output: bytes }, [bytes.buffer]); },
  writeMessages(bytes) { postMessage({ messages: bytes }, [bytes.buffer]); },
  programEnded(status) { postMessage({ ended: status }); },
});
