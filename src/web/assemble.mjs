// Puts the page together: the template with the styles, the terminal
// widget, the page's script and the two workers (each module's script with
// its glue) written into it, so that one file holds everything. The
// workers and the terminal widget, most of the page, stand in it
// compressed (zlib, in Base64), which the page's script unpacks. Each
// module's WebAssembly is taken out of its script and compressed as bytes:
// Base64 inside the script would leave the compressor little to find (a
// third more of the page), and the worker is handed the bytes instead.
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: o } = parseArgs({
  options: {
    source: { type: 'string' }, xterm: { type: 'string' }, 'sheet-module': { type: 'string' },
    'generator-module': { type: 'string' }, version: { type: 'string' }, output: { type: 'string' },
    tables: { type: 'string' },
  },
});
const read = (path) => readFileSync(path, 'utf8');

// Inside <script> the text must not close the element or open a comment
// that changes how the rest is read.
function scriptText(name, text) {
  const stripped = text.replace(/^\/\/# sourceMappingURL=.*$/m, '');
  if (/<\/script|<!--/i.test(stripped)) {
    throw new Error(`${name} cannot stand inside a <script> element`);
  }
  return stripped;
}

function packedBytes(bytes) {
  return deflateSync(bytes, { level: 9 }).toString('base64').replace(/.{1,76}/g, '$&\n');
}

function packed(name, text) {
  return packedBytes(Buffer.from(scriptText(name, text)));
}

// A module's script without its WebAssembly, and the WebAssembly's bytes.
// The empty data address that stays makes the glue take the bytes it is
// given rather than fetch a file.
const DATA_ADDRESS = 'data:application/octet-stream;base64,';
function splitModule(name, path) {
  const script = read(path);
  const parts = script.split(new RegExp(`${DATA_ADDRESS.replace(/[/+]/g, '\\$&')}([A-Za-z0-9+/=]+)`));
  if (parts.length !== 3) {
    throw new Error(`${name}: its WebAssembly must stand in it exactly once, as a data address`);
  }
  return { script: `${parts[0]}${DATA_ADDRESS}${parts[2]}`, wasm: Buffer.from(parts[1], 'base64') };
}

function escapeHtml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

const sheetModule = splitModule('the sheet module', o['sheet-module']);
const generatorModule = splitModule('the generator module', o['generator-module']);
const xtermPackage = JSON.parse(read(join(o.xterm, 'package.json')));
const pieces = {
  '/*@XTERM_STYLE@*/': read(join(o.xterm, 'css', 'xterm.css')),
  '/*@PAGE_STYLE@*/': read(join(o.source, 'page.css')),
  '/*@SHEET_WORKER@*/': packed('the sheet worker',
    `${sheetModule.script}\n${read(join(o.source, 'sheet_worker.js'))}`),
  '/*@SHEET_WASM@*/': packedBytes(sheetModule.wasm),
  '/*@GENERATOR_WORKER@*/': packed('the generator worker',
    `${generatorModule.script}\n${read(join(o.source, 'generator_worker.js'))}`),
  '/*@GENERATOR_WASM@*/': packedBytes(generatorModule.wasm),
  '/*@XTERM_SCRIPT@*/': packed('xterm.js', read(join(o.xterm, 'lib', 'xterm.js'))),
  '/*@INFLATE_SCRIPT@*/': scriptText('the inflater', read(join(o.source, 'inflate.js'))),
  '/*@PROGRAM_TABLES@*/': scriptText('the program\'s tables', read(o.tables)),
  '/*@PAGE_SCRIPT@*/': scriptText('the page script', read(join(o.source, 'page.js'))),
  '@XTERM_LICENSE@': escapeHtml(read(join(o.xterm, 'LICENSE')).trim()),
  '@XTERM_VERSION@': escapeHtml(xtermPackage.version),
  '@VERSION@': escapeHtml(o.version),
};

const template = read(join(o.source, 'page.html'));
for (const marker of Object.keys(pieces)) {
  if (template.split(marker).length !== 2) {
    throw new Error(`${marker} must stand exactly once in the template`);
  }
}
// One pass, so that nothing inserted is taken for a marker.
const markers = new RegExp(Object.keys(pieces).map((m) => m.replace(/[*/]/g, '\\$&')).join('|'), 'g');
const page = template.replace(markers, (marker) => pieces[marker]);
writeFileSync(o.output, page);
