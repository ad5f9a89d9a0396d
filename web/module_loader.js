// Put before emscripten's loader in tavrino.js (--pre-js), in its scope: how the module is
// fetched. A plain static server sends files as they are, so the module also lies beside the
// page gzip-compressed (tavrino.wasm.gz, make_site.py), less than half its bytes, and the
// browser's own DecompressionStream unpacks it. The plain tavrino.wasm serves a browser
// without one (Safari before 16.4) and a page that preloads it (the window page).
// A server that decodes the .gz on its way (Content-Encoding) hands over the plain module,
// which is taken as it comes.

/** The module's bytes: unpacked from tavrino.wasm.gz, or tavrino.wasm as it is. */
async function tavrinoModuleBytes() {
  const plain = locateFile("tavrino.wasm");
  const preloaded =
    typeof document != "undefined" &&
    document.querySelector('link[rel="preload"][href="tavrino.wasm"]') !== null;
  const packed = typeof DecompressionStream == "function" && !preloaded;
  const address = packed ? plain + ".gz" : plain;
  const response = await fetch(address, { credentials: "same-origin" });
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  // gzip's magic number; a plain module starts "\0asm".
  if (!packed || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
  const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(unpacked).arrayBuffer());
}

Module["instantiateWasm"] = (imports, receiveInstance) => {
  tavrinoModuleBytes()
    .then((bytes) => WebAssembly.instantiate(bytes, imports))
    .then(({ instance, module }) => receiveInstance(instance, module), abort);
  return {};
};
