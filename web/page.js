'use strict';
// The page's behaviour around the commands: it hands every click binding to
// the WebAssembly module, which reads and writes the fields itself, and
// shows the error box the module asks for. No text of a field is computed,
// checked or converted here.
(() => {
  const byId = (id) => document.getElementById(id);

  // The decimal mark of the browser's first language, as the desktop takes
  // it from the regional settings; the module applies the desktop's rules.
  function decimalSeparator() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language;
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  // tolvex.html carries the WebAssembly as base64; index.html has it in
  // tolvex.wasm beside itself. It is compiled once, for the page and for
  // the workers that sample the field.
  function compileWasm() {
    const embedded = byId('tolvexWasm');
    if (!embedded) return WebAssembly.compileStreaming(fetch('tolvex.wasm'));
    const text = atob(embedded.textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return WebAssembly.compile(bytes);
  }

  // The module's options that instantiate the compiled WebAssembly, which
  // then fetches nothing.
  function moduleOptions(wasm) {
    return {
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
        return {};
      },
    };
  }

  // The error box: modal, captioned with the application's title, one OK;
  // the focus stays inside while it is open and goes back afterwards to the
  // control that had it.
  const errorBox = byId('errorBox');
  const errorOk = byId('errorBoxOk');
  let focusBeforeError = null;
  function showError(text) {
    focusBeforeError = document.activeElement;
    byId('errorBoxText').textContent = text;
    errorBox.showModal();
    errorOk.focus();
  }
  errorOk.addEventListener('click', () => errorBox.close());
  errorBox.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      errorOk.focus();
    }
  });
  errorBox.addEventListener('close', () => {
    if (focusBeforeError && focusBeforeError.focus) focusBeforeError.focus();
    focusBeforeError = null;
  });

  function start(module, wasm) {
    const run = (control) => {
      const error = module.click(control);
      if (error) showError(error);
      // The other windows follow the main window's commands, its "Расчет"
      // above all.
      document.dispatchEvent(new CustomEvent('tolvex:command', { detail: { control } }));
      if (control === 'bCalc') document.dispatchEvent(new CustomEvent('tolvex:calculated'));
    };
    module.start(decimalSeparator());
    for (const name of module.boundControls()) {
      const element = byId(name);
      if (!element) continue;
      if (element.type === 'radio') {
        // Fires only when the button becomes checked, as the window's do.
        element.addEventListener('change', () => run(name));
      } else if (name === 'bbExit') {
        element.addEventListener('click', () => {
          // Browsers let a page close only a window a script opened.
          window.close();
          if (!window.closed) run(name);
        });
      } else {
        element.addEventListener('click', () => run(name));
      }
    }
    // Enter anywhere but on a button presses the default button; on a
    // button it presses that button, as the browser does by itself.
    const form = byId('client');
    form.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.shiftKey || event.ctrlKey || event.altKey) return;
      if (event.target instanceof HTMLButtonElement) return;
      event.preventDefault();
      byId('bCalc').click();
    });
    form.addEventListener('submit', (event) => event.preventDefault());
    byId('bCalc').focus();
    // The other windows' scripts start with the same module.
    document.dispatchEvent(new CustomEvent('tolvex:started', { detail: { module, wasm } }));
    document.body.dataset.ready = 'true';
  }

  compileWasm().then((wasm) =>
    TolvexModule(moduleOptions(wasm)).then((module) => start(module, wasm)));
})();
