'use strict';
// The worker that makes sheets: aufgabenblatt's own code on its own thread.
// In: {wasm} with the module's WebAssembly, first and once; then
// {arguments: [...]}, program name first. Out: {progress} while it
// works, then {status, sheet, messages, memory, seconds}; {ready} once it
// is loaded and warm.
let outputParts = [];
let messageParts = [];
let lastProgress = 0;

const load = (wasmBinary) => createSheetModule({
  wasmBinary,
  writeOutput(bytes) { outputParts.push(bytes); },
  writeMessages(bytes) { messageParts.push(bytes); },
  showProgress(done, total) {
    const now = Date.now();
    if (now - lastProgress >= 100) {
      lastProgress = now;
      postMessage({ progress: done / total });
    }
  },
});

function joined(parts) {
  const all = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
  let at = 0;
  for (const part of parts) {
    all.set(part, at);
    at += part.length;
  }
  return all;
}

// Runs aufgabenblatt with the arguments; returns its exit status.
function run(module, list) {
  // Each argument ends with a zero byte; the page lets none inside one.
  const packed = new TextEncoder().encode(list.map((argument) => `${argument}\0`).join(''));
  const address = module._malloc(packed.length);
  module.HEAPU8.set(packed, address);
  outputParts = [];
  messageParts = [];
  lastProgress = Date.now();
  const status = module._make_worksheet(address, list.length);
  module._free(address);
  return status;
}

// A small sheet at once, while the user still reads the form: the browser
// compiles the WebAssembly quickly at first and optimizes what ran, so the
// first real sheet already runs at full speed.
let warmed = null;
function loadAndWarm(wasmBinary) {
  warmed = load(wasmBinary).then((module) => {
    run(module, ['aufgabenblatt', '--grenzen=-20,20', '-n', '1', '--zufall=1', '--teile=alle']);
    postMessage({ ready: true });
    return module;
  });
}

onmessage = async (event) => {
  if ('wasm' in event.data) {
    loadAndWarm(event.data.wasm);
    return;
  }
  const module = await warmed;
  const list = event.data.arguments;
  const started = performance.now();
  const status = run(module, list);
  const seconds = (performance.now() - started) / 1000;
  const sheet = joined(outputParts);
  outputParts = [];
  postMessage({
    status, sheet, seconds, memory: module.HEAPU8.length,
    messages: new TextDecoder().decode(joined(messageParts)),
  }, [sheet.buffer]);
};
