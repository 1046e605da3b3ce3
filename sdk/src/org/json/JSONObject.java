package org.json;

import dorva.desktop.Replies;
import java.util.LinkedHashMap;
import java.util.Map;

/** The small part of the platform's JSON object that the analytics events use. */
public class JSONObject {
    private final Map<String, Object> members = new LinkedHashMap<>();

    public JSONObject() {}

    public JSONObject put(String name, Object value) {
        members.put(name, value);
        return this;
    }

    public Object opt(String name) {
        return members.get(name);
    }

    public int length() {
        return members.size();
    }

    @Override
    public String toString() {
        Object[] pairs = new Object[members.size() * 2];
        int i = 0;
        for (Map.Entry<String, Object> e : members.entrySet()) {
            pairs[i++] = e.getKey();
            pairs[i++] = e.getValue();
        }
        return Replies.Object(pairs);
    }
}
