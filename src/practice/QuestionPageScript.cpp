// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/QuestionPageScript.h"

// How the course marks the boxes of a page: a passage blank is
// <span class="blank"><span class="lab">(c)</span></span> (no letter on a
// page of one box), a marked error <span class="err"><span class="lab">(c)
// </span>words</span>, a question <div class="item"> whose ".lab" holds its
// letter, with an unlabelled ".blank" (a sentence gap) or ".gap" inside, and
// the one question of a one-box page <div class="single">. A choice list
// "ol.opts" belongs to the question around it, or to box 1.
const char *QuestionPageScript()
{
    // The string is one self-invoking script; its window.quorvane check makes a second injection
    // into the same document do nothing. A place's box comes from its label's letter, (a) to (t)
    // giving 1 to 20, so "(c)" is 99 − 96 = 3; a letterless place falls back to its question's
    // box, then to box 1, and places() keeps only the first focus and slot found for each box.
    // Clicks do nothing until the web channel has handed over link. A scroll of 1 moves 0.85 of
    // the view's height, 680 px in an 800 px view, and showFocus keeps min(60, height/6) px clear
    // below the covered band.
    return R"js(
(function () {
  'use strict';
  if (window.quorvane) return;
  var css =
    'ol.opts.qv-open > li { cursor: pointer; }' +
    'ol.opts.qv-open > li:hover { border-color: #000080; background: #eef6fd; }' +
    'ol.opts > li.qv-chosen, ol.opts.qv-open > li.qv-chosen:hover {' +
    '  border-color: #000080; background: #dcecfb;' +
    '  box-shadow: inset 0 0 0 2px #000080; }' +
    '.blank, .err, .gap { cursor: pointer; }' +
    '.qv-focus { outline: 3px solid #eb6e00; outline-offset: 3px; border-radius: 3px; }' +
    '.qv-word { color: #0000ff; font-weight: bold; padding: 0 4px; }' +
    '.gap.qv-filled { width: auto; min-width: 4.5em; text-align: center; }' +
    '.qv-fix { color: #0000ff; font-weight: bold; margin: 0 0 0 4px; }' +
    '.qv-fix > .qv-word { padding: 0; }' +
    '.qv-fix > .qv-word::before { content: "\\2192\\00a0"; color: #b0309a; font-weight: normal; }' +
    '.qv-mark { color: #ff0000; font-weight: bold; margin-left: 4px; }' +
    '#qv-top { position: fixed; top: 0; left: 0; right: 0; background: #ffffff; z-index: 10; }' +
    '#qv-ring { position: fixed; inset: 0; border: 2px solid #eb6e00; z-index: 11;' +
    '  pointer-events: none; display: none; }' +
    'html.qv-has-focus #qv-ring { display: block; }' +
    '@media print { .qv-focus { outline: none; } #qv-top, #qv-ring { display: none; } }' +
    '#quorvane-why { margin: 28px 0 0; padding: 14px 22px 16px; background: #f4f5eb;' +
    '  border: 1px solid #dfe1cc; border-left: 6px solid #b2d9f6; border-radius: 10px;' +
    '  font-size: 17px; line-height: 1.6; color: #1e2535; break-inside: avoid; }' +
    '#quorvane-why h2 { margin: 0 0 8px; font-size: 18px; color: #000080; }' +
    '#quorvane-why .qv-item { display: flex; gap: 12px; margin: 0 0 12px; }' +
    '#quorvane-why .qv-item:last-child { margin-bottom: 0; }' +
    '#quorvane-why .qv-lab { flex: none; width: 2.2em; color: #000080; font-weight: bold; }' +
    '#quorvane-why p { margin: 0; }' +
    '#quorvane-why .qv-answer { color: #0000ff; font-weight: bold; }';
  var link = null;
  // The height at the top of the view that the window covers (its question
  // band): what scrolls there is hidden, and a place shown lies below it.
  var covered = 0;
  var each = function (selector, f) {
    Array.prototype.forEach.call(document.querySelectorAll(selector), f);
  };

  function letterBox(label) {
    var letter = label && /\(([a-t])\)/.exec(label.textContent);
    return letter ? letter[1].charCodeAt(0) - 96 : 0;
  }
  function ownLabel(element) {
    return element.querySelector(':scope > .lab');
  }
  function questionBox(question) {
    return question.classList.contains('single') ? 1 : letterBox(ownLabel(question));
  }
  // The box of a blank, a marked error or a gap: its own letter, else its
  // question's, else (a page of one box) box 1.
  function placeBox(element) {
    var own = letterBox(ownLabel(element));
    if (own) return own;
    var question = element.closest('.item, .single');
    return question ? questionBox(question) : 1;
  }
  function boxOf(list) {
    var question = list.closest('.item');
    return question ? questionBox(question) : 1;
  }
  function lists() {
    return Array.prototype.slice.call(document.querySelectorAll('ol.opts'));
  }
  // Where each box shows on the page: `focus` is outlined when its box has
  // the keyboard (the question, else the blank or error), `slot` holds the
  // pupil's words (a blank, an error, or a choice question's gap).
  function places() {
    var map = {};
    function put(box, key, element) {
      if (!box) return;
      map[box] = map[box] || {};
      if (!map[box][key]) map[box][key] = element;
    }
    each('.item, .single', function (q) { put(questionBox(q), 'focus', q); });
    each('.blank, .err', function (e) {
      var box = placeBox(e);
      put(box, 'focus', e);
      put(box, 'slot', e);
    });
    each('.item .gap, .single .gap', function (e) { put(placeBox(e), 'slot', e); });
    return map;
  }
  function addStyle() {
    if (document.getElementById('quorvane-style')) return;
    var style = document.createElement('style');
    style.id = 'quorvane-style';
    style.textContent = css;
    document.head.appendChild(style);
  }
  // The child span of `parent` with class `name`, made when `make` is set.
  function part(parent, name, make) {
    var found = parent.querySelector(':scope > .' + name);
    if (found || !make) return found;
    found = document.createElement('span');
    found.className = name;
    parent.appendChild(found);
    return found;
  }
  function setText(parent, name, text) {
    var span = part(parent, name, !!text);
    if (!span) return;
    if (text) span.textContent = text;
    else span.remove();
  }
  function showWords(place, state) {
    var slot = place.slot;
    var word = state.word || '';
    var mark = state.mark || '';
    var holder = null;
    if (slot && slot.classList.contains('err')) {
      holder = slot.nextElementSibling;
      if (!holder || !holder.classList.contains('qv-fix')) {
        holder = null;
        if (word || mark) {
          holder = document.createElement('span');
          holder.className = 'qv-fix';
          slot.after(holder);
        }
      }
      if (holder && !word && !mark) {
        holder.remove();
        return;
      }
    } else if (slot) {
      holder = slot;
      slot.classList.toggle('qv-filled', !!word);
    }
    if (holder) setText(holder, 'qv-word', word);
    var markHolder = holder;
    if (!markHolder && place.focus) {
      markHolder = place.focus.querySelector('.q, .comb') || place.focus;
    }
    if (markHolder) setText(markHolder, 'qv-mark', mark);
  }
  function showBoxes(boxes) {
    lists().forEach(function (list) {
      var state = boxes[boxOf(list)];
      if (!state) return;
      list.classList.toggle('qv-open', state.open);
      Array.prototype.forEach.call(list.children, function (card, i) {
        card.classList.toggle('qv-chosen', state.answer === String(i + 1));
      });
    });
    var map = places();
    Object.keys(boxes).forEach(function (box) {
      if (map[box]) showWords(map[box], boxes[box]);
    });
  }
  // Outlines the place of `box` and scrolls the page as little as brings it
  // into view with some of the text around it (a place taller than the view
  // to the top of the view).
  function showFocus(box) {
    each('.qv-focus', function (e) { e.classList.remove('qv-focus'); });
    var place = places()[box];
    if (!place || !place.focus) return;
    var element = place.focus;
    element.classList.add('qv-focus');
    var r = element.getBoundingClientRect();
    var height = window.innerHeight;
    var margin = Math.min(60, height / 6);
    if (r.top < covered + margin) window.scrollBy(0, r.top - covered - margin);
    else if (r.bottom > height - margin)
      window.scrollBy(0, Math.min(r.bottom - height + margin, r.top - covered - margin));
  }
  function coverTop(height) {
    covered = height;
    var strip = document.getElementById('qv-top');
    if (!strip) {
      strip = document.createElement('div');
      strip.id = 'qv-top';
      document.body.appendChild(strip);
      var ring = document.createElement('div');
      ring.id = 'qv-ring';
      document.body.appendChild(ring);
    }
    strip.style.height = height + 'px';
  }
  function showPanel(html) {
    var panel = document.getElementById('quorvane-why');
    if (!html) {
      if (panel) panel.remove();
      return;
    }
    if (!panel) {
      panel = document.createElement('section');
      panel.id = 'quorvane-why';
      (document.querySelector('.page') || document.body).appendChild(panel);
    }
    panel.innerHTML = html;
  }

  window.quorvane = {
    options: function () {
      return lists().map(function (list) {
        return [boxOf(list), Array.prototype.map.call(list.children, function (card) {
          var text = card.querySelector('span:not(.num)');
          return (text || card).textContent.trim();
        })];
      });
    },
    update: function (update) {
      addStyle();
      if ('top' in update) coverTop(update.top);
      showBoxes(update.boxes || {});
      if ('panel' in update) showPanel(update.panel);
      if ('scroll' in update) window.scrollBy(0, Math.round(update.scroll * window.innerHeight * 0.85));
      if ('focus' in update) showFocus(update.focus);
    }
  };
  document.addEventListener('click', function (event) {
    if (!link || !event.target.closest) return;
    var card = event.target.closest('ol.opts > li');
    if (card && card.parentElement.classList.contains('qv-open')) {
      var list = card.parentElement;
      link.optionPicked(boxOf(list), Array.prototype.indexOf.call(list.children, card) + 1);
      return;
    }
    var place = event.target.closest('.qv-fix, .blank, .err, .gap, .item, .single');
    if (!place) return;
    if (place.classList.contains('qv-fix')) place = place.previousElementSibling;
    var box = place.matches('.item, .single') ? questionBox(place) : placeBox(place);
    if (box) link.boxClicked(box);
  });
  // The page shows the focus ring while it has the keyboard.
  window.addEventListener('focus', function () {
    document.documentElement.classList.add('qv-has-focus');
  });
  window.addEventListener('blur', function () {
    document.documentElement.classList.remove('qv-has-focus');
  });
  if (document.hasFocus()) document.documentElement.classList.add('qv-has-focus');
  new QWebChannel(qt.webChannelTransport, function (channel) {
    link = channel.objects.link;
  });
})();
)js";
}
